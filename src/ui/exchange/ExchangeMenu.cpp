/*
 * Moves the current language between the workspace and another tool's file. Export asks for a
 * name, settles the format from that name and the filter, and replaces the file with the written
 * form of the workspace's exchange document. Import goes the other way: the file's bytes are read,
 * recognised and parsed, one document is picked, the workspace turns it into a plan, and the undo
 * history applies that plan. A failure ends either path early with an error box; the outcome goes
 * out through said().
 */
#include "ui/exchange/ExchangeMenu.h"

#include "ui/common/ApplicationTitle.h"
#include "ui/common/Figures.h"
#include "ui/common/Messages.h"
#include "ui/grid/TranslationModel.h"
#include "ui/undo/UndoHistory.h"

#include "data/exchange/Tmx.h"
#include "data/exchange/Xliff.h"
#include "data/files/FileError.h"
#include "data/Workspace.h"
#include "platform/Files.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <filesystem>

namespace torvel::ui {

using data::exchange::Format;

namespace {

// The name without its folder, which keeps the status bar messages and the undo step's name short.
QString nameOf(const std::filesystem::path& path) { return QFile::decodeName(path.filename().c_str()); }

// The units a format's writer leaves out, as XML cannot hold them.
std::vector<std::string> leftOut(Format format, const data::exchange::Document& document) {
    // Only the XML formats can lose units, so PO and CSV break out to the empty list. There is no
    // default case, so a compiler that warns of unhandled enumerators points here when a format is
    // added.
    switch (format) {
    case Format::Xliff: return data::exchange::unitsLeftOut(document, data::exchange::XliffVersion::V1_2);
    case Format::Xliff2: return data::exchange::unitsLeftOut(document, data::exchange::XliffVersion::V2_0);
    case Format::Tmx: return data::exchange::tmxUnitsLeftOut({document});
    case Format::Po:
    case Format::Csv: break;
    }
    return {};
}

// Up to ten identifiers, then how many more.
QString identifiers(const std::vector<QString>& items) {
    // Of 12 items the first ten are joined by commas and " and 2 more" follows; exactly ten are
    // listed with nothing after them.
    constexpr std::size_t shown = 10;
    QStringList listed;
    for (std::size_t i = 0; i < items.size() && i < shown; ++i) listed << items[i];
    QString text = listed.join(QStringLiteral(", "));
    if (items.size() > shown)
        text += ExchangeMenu::tr(" and %1 more").arg(figure(items.size() - shown));
    return text;
}

}  // namespace

ExchangeMenu::ExchangeMenu(data::Workspace& workspace, TranslationModel& model, UndoHistory& history,
                           Messages& messages, QWidget* parent)
    : QObject(parent), workspace_(workspace), model_(model), history_(history), messages_(messages),
      parent_(parent) {
    Export1 = new QAction(tr("Ex&port..."), this);
    Export1->setObjectName(QStringLiteral("Export1"));
    Export1->setStatusTip(tr("Write the current language for another translation tool (PO, XLIFF, TMX, CSV)"));
    connect(Export1, &QAction::triggered, this, &ExchangeMenu::Export1Click);
    Import1 = new QAction(tr("&Import..."), this);
    Import1->setObjectName(QStringLiteral("Import1"));
    Import1->setStatusTip(tr("Take translations from another tool's file into the current language"));
    connect(Import1, &QAction::triggered, this, &ExchangeMenu::Import1Click);
    connect(&model_, &TranslationModel::tableReplaced, this, &ExchangeMenu::updateActions);
    // The signal tells only of later tables, so the state at construction is set by hand.
    updateActions();
}

// The text is also a key: formatToWrite() finds the format by comparing whole filter strings. Each
// format's text must therefore differ from the others', as the two XLIFF ones do only by their
// version number.
QString ExchangeMenu::filterOf(Format format) {
    switch (format) {
    case Format::Po: return tr("gettext PO (*.po *.pot)");
    case Format::Xliff: return tr("XLIFF 1.2 (*.xlf *.xliff)");
    case Format::Xliff2: return tr("XLIFF 2.0 (*.xlf *.xliff)");
    case Format::Tmx: return tr("TMX translation memory (*.tmx)");
    case Format::Csv: return tr("CSV spreadsheet (*.csv)");
    }
    return {};
}

std::optional<Format> ExchangeMenu::formatToWrite(const QString& path, const QString& filter) {
    std::optional<Format> filtered;
    for (const Format format : data::exchange::allFormats)
        if (filterOf(format) == filter) filtered = format;
    // These two extensions serve both XLIFF versions, so they are settled by the filter before
    // detectFormat() is asked: "fr.xlf" is 2.0 under the XLIFF 2.0 filter and 1.2 under the TMX
    // one.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xlf") || suffix == QLatin1String("xliff"))
        return filtered == Format::Xliff2 ? Format::Xliff2 : Format::Xliff;
    // The name goes before the filter, so "fr.po" is PO even under the TMX filter. No content is
    // passed, as the file to write need not exist yet.
    if (const auto named = data::exchange::detectFormat(QFile::encodeName(path).toStdString(), {}))
        return named;
    return filtered;
}

// Both actions need a language to work on; their handlers check for one again before doing
// anything.
void ExchangeMenu::updateActions() {
    Export1->setEnabled(workspace_.hasLanguage());
    Import1->setEnabled(workspace_.hasLanguage());
}

void ExchangeMenu::showError(const QString& text) {
    messages_.showError(parent_, applicationTitle(), text);
}

// The language as the dialog's filter says, in a file of the folder by
// default; a name typed without an extension gets the format's.
void ExchangeMenu::Export1Click() {
    if (!workspace_.hasLanguage()) return;
    QStringList filters;
    for (const Format format : data::exchange::allFormats) filters << filterOf(format);
    QString filter = lastFilter_.isEmpty() ? filterOf(Format::Xliff) : lastFilter_;
    // With an empty path the filter decides. It is either the XLIFF 1.2 filter or one filterOf()
    // gave at an earlier export, so it matches a format and `offered` holds a value when it is
    // dereferenced below.
    const auto offered = formatToWrite(QString(), filter);
    const std::filesystem::path suggested =
        workspace_.folder() / (workspace_.language() + std::string(data::exchange::fileExtension(*offered)));
    QString chosen = messages_.chooseFileToWrite(parent_, tr("Export"), QFile::decodeName(suggested.c_str()),
                                                 filters, filter);
    if (chosen.isEmpty()) return;
    const std::optional<Format> format = formatToWrite(chosen, filter);
    if (!format) return showError(tr("\"%1\" names no format to export in: choose one of the file types.").arg(chosen));
    // Comes after the format is settled, as the extension is taken from it: "fr" under the TMX
    // filter becomes "fr.tmx". A name with any extension stays as typed.
    if (QFileInfo(chosen).suffix().isEmpty()) {
        const std::string_view extension = data::exchange::fileExtension(*format);
        chosen += QString::fromUtf8(extension.data(), static_cast<qsizetype>(extension.size()));
    }
    // Keeps the filter of the format used, not the one picked: "fr.po" typed under an XLIFF filter
    // makes PO the first offer next time. It is kept even when the write below fails.
    lastFilter_ = filterOf(*format);

    // One document serves both the write and the later list of units left out, so the message
    // speaks of the same content that was written.
    const data::exchange::Document document = workspace_.exchangeDocument();
    const std::filesystem::path path = QFile::encodeName(chosen).toStdString();
    const platform::ReplaceResult written =
        platform::replaceFile(path, data::exchange::writeDocument(*format, document));
    if (written.status != platform::ReplaceResult::Status::Ok) {
        using Kind = data::FileError::Kind;
        // The platform's status is put in the data layer's terms so that describe() can word it; a
        // status not named here counts as a failed write.
        const Kind kind = written.status == platform::ReplaceResult::Status::CannotCreate ? Kind::CannotCreate
                          : written.status == platform::ReplaceResult::Status::NotRegular ? Kind::NotRegular
                                                                                           : Kind::WriteFailed;
        return showError(QString::fromStdString(
            data::describe(data::FileError{data::FileOperation::Save, kind, path, written.error, {}})));
    }
    // A single arg() call takes both values, so a "%2" within a language name is not taken for a
    // placeholder, as it would be by a second, chained call.
    QString message = tr("Exported %1 to %2").arg(QFile::decodeName(workspace_.language().c_str()), nameOf(path));
    std::vector<QString> left;
    for (const std::string& identifier : leftOut(*format, document)) left.push_back(QString::fromStdString(identifier));
    if (!left.empty())
        message += tr(" · left out, as XML cannot hold their identifier or note: %1").arg(identifiers(left));
    emit said(message);
}

// One document of the file: the only one, or (a memory of several
// languages) the current language's.
void ExchangeMenu::Import1Click() {
    if (!workspace_.hasLanguage()) return;
    QStringList filters{tr("Translation files (*.po *.pot *.xlf *.xliff *.tmx *.csv)")};
    for (const Format format : data::exchange::allFormats) filters << filterOf(format);
    filters << tr("All files (*)");
    const QString chosen =
        messages_.chooseFileToRead(parent_, tr("Import"), QFile::decodeName(workspace_.folder().c_str()), filters);
    if (chosen.isEmpty()) return;
    const std::filesystem::path path = QFile::encodeName(chosen).toStdString();
    const platform::FileContents contents = platform::readWholeFile(path);
    if (contents.status != platform::ReadStatus::Ok)
        return showError(tr("\"%1\" could not be read: %2")
                             .arg(chosen, contents.status == platform::ReadStatus::NotRegular
                                              ? tr("it is not a regular file")
                                              : QString::fromStdString(platform::systemErrorText(contents.error))));
    // The content is passed along with the name, since an extension such as ".xlf" cannot tell
    // XLIFF 1.2 from 2.0.
    const auto format = data::exchange::detectFormat(path.filename().string(), contents.bytes);
    if (!format)
        return showError(tr("\"%1\" is in none of the formats this program imports (PO, XLIFF, TMX, CSV).").arg(chosen));
    const data::exchange::ReadResult read = data::exchange::readDocuments(*format, contents.bytes);
    if (read.error) {
        // A line of 0 stands for no known line, and the message then leaves the number out.
        const QString why = QString::fromStdString(read.error->message);
        return showError(read.error->line ? tr("\"%1\" cannot be imported: line %2: %3")
                                                .arg(chosen, figure(read.error->line), why)
                                          : tr("\"%1\" cannot be imported: %2").arg(chosen, why));
    }
    // A lone document is taken whatever language it states. The pointer leads into `read`, which
    // must stay alive and unchanged until the plan is made.
    const data::exchange::Document* document = read.documents.size() == 1 ? &read.documents.front() : nullptr;
    if (!document) {
        // Either the language's name or its code may match. An empty code is not compared, as it
        // would match every document that states none. The loop goes on after a match, so the last
        // matching document is the one taken.
        const std::string code = workspace_.exchangeDocument().languageCode;
        for (const auto& candidate : read.documents)
            if (candidate.language == workspace_.language() || (!code.empty() && candidate.languageCode == code))
                document = &candidate;
    }
    if (!document)
        return showError(tr("\"%1\" holds no translations into %2.")
                             .arg(chosen, QFile::decodeName(workspace_.language().c_str())));

    data::ImportPlan plan = workspace_.planImport(*document);
    // The count, and the refusals below, are taken before the plan is moved into the history; its
    // contents cannot be relied on after that.
    const std::size_t changed = plan.changes.size();
    QString message = changed ? tr("Imported %1: %2 entries changed").arg(nameOf(path), figure(changed))
                              : tr("Imported %1: nothing changed").arg(nameOf(path));
    message += refusals(plan);
    history_.applyImport(tr("Import of %1").arg(nameOf(path)), std::move(plan));
    emit said(message);
}

// " · not imported: MENU_GONE (not in English.txt), MSG_TWO (holds a line break)"
QString ExchangeMenu::refusals(const data::ImportPlan& plan) const {
    // An empty text lets the caller append the result without a test.
    if (plan.refusals.empty()) return {};
    std::vector<QString> items;
    for (const data::ImportRefusal& refusal : plan.refusals) {
        QString why;
        switch (refusal.reason) {
        case data::ImportRefusal::Reason::UnknownIdentifier: why = tr("not in English.txt"); break;
        case data::ImportRefusal::Reason::LineBreak: why = tr("holds a line break"); break;
        case data::ImportRefusal::Reason::Unencodable: {
            // A question mark stands in where the refusal carries no character. fromUcs4() takes a
            // whole code point, so a character above U+FFFF comes out as its two UTF-16 units.
            const char32_t character = refusal.unencodable ? refusal.unencodable->character : U'?';
            why = tr("%1 cannot hold \"%2\"")
                      .arg(QString::fromStdString(workspace_.languageFile().encoding.name()),
                           QString::fromUcs4(&character, 1));
            break;
        }
        }
        items.push_back(QStringLiteral("%1 (%2)").arg(QString::fromStdString(refusal.identifier), why));
    }
    // Each item already holds its reason, so of 13 refusals ten are shown with their reasons, then
    // " and 3 more".
    return tr(" · not imported: %1").arg(identifiers(items));
}

}  // namespace torvel::ui
