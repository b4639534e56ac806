#include "ui/grid/TranslationModel.h"

#include "data/checks/Checks.h"
#include "data/progress/Statistics.h"
#include "data/table/TranslationTable.h"
#include "data/encodings/Unencodable.h"
#include "data/Workspace.h"
#include "ui/common/TextConversion.h"

#include <QStringList>

#include <algorithm>
#include <climits>

namespace torvel::ui {

using data::TranslationColumn;

TranslationModel::TranslationModel(data::Workspace& workspace, const platform::TextCodec& codec, QObject* parent)
    : QAbstractTableModel(parent), workspace_(workspace), codec_(codec) {}

const data::TranslationTable& TranslationModel::table() const {
    return workspace_.table();
}

int TranslationModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    if (shown_) return static_cast<int>(std::min<std::size_t>(shown_->size(), INT_MAX));
    if (table().rowCount() < data::firstEntryRow) return 0;
    return static_cast<int>(std::min<std::size_t>(table().rowCount() - data::firstEntryRow, INT_MAX));
}

int TranslationModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : data::TranslationTable::columnCount;
}

QVariant TranslationModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::ToolTipRole && index.column() == TranslationColumn && checksShown_)
        return checkFindings(tableRow(index.row()));
    if (role == Qt::ToolTipRole && index.column() != TranslationColumn)
        return textTip(index.column(), tableRow(index.row()));
    if (role == Qt::DisplayRole) return shownText(index.column(), tableRow(index.row()));
    if (role == CellStateRole) return cellState(index.column(), tableRow(index.row())).toInt();
    if (role == Qt::AccessibleTextRole) return accessibleText(index.column(), tableRow(index.row()));
    if (role == Qt::AccessibleDescriptionRole) return stateWords(index.column(), tableRow(index.row()));
    if (role != Qt::EditRole) return {};
    return text(index.column(), tableRow(index.row()));
}

// One finding a line: "The English text has %s; the translation has none."
QVariant TranslationModel::checkFindings(std::size_t row) const {
    QStringList lines;
    if (workspace_.conflict(row))
        lines << tr("Changed differently in a merge: choose Take Mine or Take Theirs.");
    if (workspace_.isOutdated(row)) lines << tr("English changed since this was translated.");
    if (workspace_.isAccepted(row)) lines << tr("Accepted as is.");
    for (const data::CheckFinding& finding :
         data::checkTranslation(table().cell(data::EnglishColumn, row), codecOf(data::EnglishColumn, row),
                                table().cell(TranslationColumn, row), codecOf(TranslationColumn, row)))
        lines << QString::fromStdString(finding.message);
    if (lines.isEmpty()) return {};
    return lines.join(u'\n');
}

// An empty translation is not silent: a screen reader says it is empty.
QString TranslationModel::accessibleText(int column, std::size_t row) const {
    const QString shown = shownText(column, row);
    if (column == TranslationColumn && shown.isEmpty() && workspace_.hasLanguage()) return tr("empty");
    return shown;
}

namespace {

// What differs, in the few words a screen reader says after "fails a check:".
const char* checkWords(data::CheckKind kind) {
    switch (kind) {
    case data::CheckKind::Placeholders: return QT_TRANSLATE_NOOP("torvel::ui::TranslationModel", "placeholders differ");
    case data::CheckKind::PlaceholderOrder:
        return QT_TRANSLATE_NOOP("torvel::ui::TranslationModel", "placeholders in another order");
    case data::CheckKind::AccessKey: return QT_TRANSLATE_NOOP("torvel::ui::TranslationModel", "access key differs");
    case data::CheckKind::LeadingSpaces:
        return QT_TRANSLATE_NOOP("torvel::ui::TranslationModel", "leading spaces differ");
    case data::CheckKind::TrailingSpaces:
        return QT_TRANSLATE_NOOP("torvel::ui::TranslationModel", "trailing spaces differ");
    case data::CheckKind::FinalPunctuation:
        return QT_TRANSLATE_NOOP("torvel::ui::TranslationModel", "final punctuation differs");
    case data::CheckKind::Escapes: return QT_TRANSLATE_NOOP("torvel::ui::TranslationModel", "escapes differ");
    }
    return "";
}

}  // namespace

// The states in the order the eye takes them in: the colour, the corner
// mark, then the bar and the dashes. The findings are read only for a cell
// that fails, and only when a screen reader asks for that cell.
QString TranslationModel::stateWords(int column, std::size_t row) const {
    const CellStates states = cellState(column, row);
    QStringList words;
    if (states.testFlag(CellState::Missing)) words << tr("missing");
    if (states.testFlag(CellState::Unchanged)) words << tr("unchanged");
    if (states.testFlag(CellState::FailsCheck)) {
        QStringList differ;
        for (const data::CheckFinding& finding :
             data::checkTranslation(table().cell(data::EnglishColumn, row), codecOf(data::EnglishColumn, row),
                                    table().cell(TranslationColumn, row), codecOf(TranslationColumn, row))) {
            const QString said = tr(checkWords(finding.kind));
            if (!differ.contains(said)) differ << said;
        }
        words << (differ.isEmpty() ? tr("fails a check") : tr("fails a check: %1").arg(differ.join(tr(", "))));
    }
    if (states.testFlag(CellState::Accepted)) words << tr("accepted");
    if (states.testFlag(CellState::Outdated)) words << tr("outdated");
    if (states.testFlag(CellState::Conflicted)) words << tr("in conflict");
    return words.join(tr(", "));
}

// A cell cuts its text; the tip has more of it, wrapped, and keeps its
// spaces. A text longer than that says how long it is.
QVariant TranslationModel::textTip(int column, std::size_t row) const {
    const QString shown = shownText(column, row);
    if (shown.isEmpty()) return {};
    QString tip = QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(shown.toHtmlEscaped());
    const std::size_t length = table().cell(column, row).size();
    if (length > shownBytes) tip += tr("<p>The text is %1 bytes long.</p>").arg(length);
    return tip;
}

QVariant TranslationModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section < 0 || section >= data::TranslationTable::columnCount) return {};
    // The data layer's captions of the identifier and English columns are
    // shown in the interface's language; the translation column's is the
    // language's name.
    const QString caption = text(section, 0);
    if (section == data::IdentColumn && caption == u"Ident") return tr("Ident");
    if (section == data::EnglishColumn && caption == u"English") return tr("English");
    return caption;
}

// Only translations can be selected or edited; the other columns stay
// enabled so that a click or a key aimed at them reaches the grid's rule.
Qt::ItemFlags TranslationModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    if (index.column() != TranslationColumn) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool TranslationModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != TranslationColumn) return false;
    if (role != Qt::EditRole && role != PasteRole) return false;
    const QString edited = withoutLineBreaks(value.toString());
    const std::size_t row = tableRow(index.row());
    if (edited == text(TranslationColumn, row)) return true;
    return writeTranslationText(row, utf16(edited), role == PasteRole ? EditKind::Paste : EditKind::Typing);
}

// Bytes, not text, within one encoding: English bytes that the codec cannot
// show stay what they are, so the copy is unchanged (yellow) as the user
// expects. Across encodings, bytes invalid in English.txt's come through as
// they were.
void TranslationModel::copyEnglishText(int modelRow) {
    const std::size_t row = tableRow(modelRow);
    const std::string_view english = table().cell(data::EnglishColumn, row);
    const platform::TextCodec& englishCodec = codecOf(data::EnglishColumn, row);
    if (&englishCodec != &codecOf(TranslationColumn, row)) {
        const std::u16string text = englishCodec.decodeEscaped(english);
        const platform::EncodeResult encoded = codecOf(TranslationColumn, row).tryEncode(text);
        if (encoded.ok() && encoded.bytes == table().cell(TranslationColumn, row)) return;
        writeTranslationText(row, text, EditKind::CopyFromEnglish);
        return;
    }
    if (english == table().cell(TranslationColumn, row)) return;
    writeTranslation(row, english, EditKind::CopyFromEnglish);
}

std::size_t TranslationModel::acceptAsIs(const std::vector<std::size_t>& rows) {
    const std::size_t accepted = workspace_.accept(rows);
    if (accepted != 0) repaintRows(rows);
    return accepted;
}

std::size_t TranslationModel::markUpToDate(const std::vector<std::size_t>& rows) {
    const std::size_t marked = workspace_.markUpToDate(rows);
    if (marked == 0) return 0;
    repaintRows(rows);
    emit statesChanged();
    return marked;
}

void TranslationModel::markOutdated(const std::vector<MadeFrom>& rows) {
    if (rows.empty()) return;
    std::vector<std::size_t> marked;
    marked.reserve(rows.size());
    for (const MadeFrom& row : rows) {
        workspace_.markOutdated(row.row, row.english);
        marked.push_back(row.row);
    }
    repaintRows(marked);
    emit statesChanged();
}

// The span between the first and the last row: one signal however many
// rows, and only the cells in view are painted again.
void TranslationModel::repaintRows(const std::vector<std::size_t>& rows) {
    if (rows.empty()) return;
    const auto [first, last] = std::minmax_element(rows.begin(), rows.end());
    int top = modelRow(*first), bottom = modelRow(*last);
    if (top < 0 || bottom < 0) {
        top = 0;
        bottom = rowCount() - 1;
    }
    if (bottom >= top)
        emit dataChanged(index(top, TranslationColumn), index(bottom, TranslationColumn),
                         {Qt::DisplayRole, Qt::ToolTipRole});
}

std::optional<std::string> TranslationModel::outdatedMadeFrom(std::size_t row) const {
    const auto made = workspace_.outdated().madeFrom(row);
    if (!made) return std::nullopt;
    return std::string(*made);
}

void TranslationModel::writeTranslation(std::size_t row, std::string_view bytes, EditKind kind) {
    std::string before(table().cell(TranslationColumn, row));
    std::string after(bytes);  // `bytes` may lie in the table, which the write moves
    std::optional<std::string> madeFrom = outdatedMadeFrom(row);
    restoreTranslation(row, after);
    if (workspace_.isOutdated(row)) madeFrom.reset();
    emit translationEdited(row, before, after, kind, madeFrom);
}

// Refused whole, so every step of the history holds bytes of the file's
// encoding and stays one that can be undone.
bool TranslationModel::writeTranslationText(std::size_t row, std::u16string_view text, EditKind kind) {
    std::string before(table().cell(TranslationColumn, row));
    std::optional<std::string> madeFrom = outdatedMadeFrom(row);
    if (const auto refused = workspace_.setTranslationText(row, text)) {
        emit editRefused(QString::fromStdString(
            data::cannotHold(workspace_.languageFile().encoding.name(), refused->character)));
        return false;
    }
    edited(row);
    if (workspace_.isOutdated(row)) madeFrom.reset();
    emit translationEdited(row, before, std::string(table().cell(TranslationColumn, row)), kind, madeFrom);
    return true;
}

// Outdated again before the cell is drawn and the edit told.
void TranslationModel::restoreTranslation(std::size_t row, std::string_view bytes, const std::string* madeFrom) {
    workspace_.setTranslation(row, bytes);
    if (madeFrom) workspace_.markOutdated(row, *madeFrom);
    edited(row);
}

void TranslationModel::resolveConflict(std::size_t row, data::Resolution resolution) {
    const std::string before(table().cell(TranslationColumn, row));
    if (!workspace_.resolve(row, resolution)) return;
    if (table().cell(TranslationColumn, row) != before) edited(row);
    repaintRows({row});
    emit statesChanged();
}

void TranslationModel::restoreConflict(std::size_t row, std::string_view mine, const data::EntryConflict& conflict) {
    const bool changed = table().cell(TranslationColumn, row) != mine;
    if (changed) workspace_.setTranslation(row, mine);
    workspace_.restoreConflict(row, conflict);
    if (changed) edited(row);
    repaintRows({row});
    emit statesChanged();
}

void TranslationModel::importRows(const data::ImportPlan& plan, ImportDirection direction) {
    if (plan.changes.empty()) return;
    if (direction == ImportDirection::Apply)
        workspace_.applyImport(plan);
    else
        workspace_.revertImport(plan);
    std::vector<std::size_t> rows;
    rows.reserve(plan.changes.size());
    for (const data::ImportChange& change : plan.changes) {
        rows.push_back(change.row);
        if (change.before.translation != change.after.translation) edited(change.row);
    }
    repaintRows(rows);
    emit statesChanged();
}

// A row the filter hides (an undo's, Replace All's) has no cell to draw.
void TranslationModel::edited(std::size_t row) {
    verdicts_.erase(row);
    const QModelIndex cell = index(modelRow(row), TranslationColumn);
    if (cell.isValid()) emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole});
    emit cellEdited(row);
}

QString TranslationModel::text(int column, std::size_t row) const {
    const std::string_view bytes = table().cell(column, row);
    decodedBytes_ += bytes.size();
    return toQString(codecOf(column, row), bytes);
}

QString TranslationModel::shownText(int column, std::size_t row) const {
    constexpr char16_t ellipsis = u'\u2026';
    const std::string_view bytes = table().cell(column, row);
    if (bytes.size() <= shownBytes) {
        decodedBytes_ += bytes.size();
        return toQString(codecOf(column, row), bytes);
    }
    decodedBytes_ += 2 * shownBytes + 8;  // what decodePrefix decodes at most
    return toQString(codecOf(column, row).decodePrefix(bytes, shownBytes)) + ellipsis;
}

// Short texts are checked again on every paint, which costs less than
// keeping their verdicts would.
CellStates TranslationModel::cellState(int column, std::size_t row) const {
    if (column != TranslationColumn || !workspace_.hasLanguage()) return {};
    CellStates states;
    switch (data::classify(table().cell(data::IdentColumn, row), table().cell(data::EnglishColumn, row),
                           table().cell(TranslationColumn, row))) {
    case data::CellState::Missing: states |= CellState::Missing; break;
    case data::CellState::Unchanged: states |= CellState::Unchanged; break;
    case data::CellState::Translated:
    case data::CellState::Blank: break;
    }
    if (workspace_.isAccepted(row)) states |= CellState::Accepted;
    else if (!passesChecks(row)) states |= CellState::FailsCheck;
    if (workspace_.isOutdated(row)) states |= CellState::Outdated;
    if (workspace_.conflict(row)) states |= CellState::Conflicted;
    return states;
}

bool TranslationModel::passesChecks(std::size_t row) const {
    const std::string_view english = table().cell(data::EnglishColumn, row);
    const std::string_view translation = table().cell(TranslationColumn, row);
    const platform::TextCodec& englishCodec = codecOf(data::EnglishColumn, row);
    const platform::TextCodec& translationCodec = codecOf(TranslationColumn, row);
    const bool isLong = english.size() + translation.size() > shownBytes;
    if (isLong) {
        const auto found = verdicts_.find(row);
        if (found != verdicts_.end()) {
            const Verdict& v = found->second;
            if (v.english == english.data() && v.englishSize == english.size() && v.translation == translation.data() &&
                v.translationSize == translation.size() && v.englishCodec == &englishCodec &&
                v.translationCodec == &translationCodec)
                return v.passes;
        }
    }
    checkedBytes_ += english.size() + translation.size();
    const bool passes = data::passesChecks(english, englishCodec, translation, translationCodec);
    if (isLong)
        verdicts_[row] = {english.data(), english.size(), translation.data(), translation.size(), &englishCodec,
                          &translationCodec, passes};
    return passes;
}

// The headers are names of files, in the locale's character set.
const platform::TextCodec& TranslationModel::codecOf(int column, std::size_t row) const {
    if (row == data::headerRow) return codec_;
    if (column == TranslationColumn) return workspace_.languageFile().encoding.textCodec();
    return workspace_.reference().encoding.textCodec();
}

void TranslationModel::resetWith(const std::function<void()>& change) {
    // The reset ends also when the change fails, or the view would keep
    // waiting for it.
    struct EndReset {
        TranslationModel* model;
        ~EndReset() { model->endResetModel(); }
    };
    {
        beginResetModel();
        EndReset end{this};
        shown_.reset();
        verdicts_.clear();
        change();
        // Without a language no translation is one of a file to check.
        checksShown_ = workspace_.hasLanguage();
    }
    emit tableReplaced();
}

int TranslationModel::modelRow(std::size_t tableRow) const {
    if (!shown_) return tableRow >= data::firstEntryRow && tableRow < table().rowCount()
                          ? static_cast<int>(tableRow - data::firstEntryRow)
                          : -1;
    const auto found = std::lower_bound(shown_->begin(), shown_->end(), tableRow);
    return found != shown_->end() && *found == tableRow ? static_cast<int>(found - shown_->begin()) : -1;
}

void TranslationModel::showOnly(std::vector<std::size_t> rows) {
    beginResetModel();
    shown_ = std::move(rows);
    endResetModel();
}

void TranslationModel::showAll() {
    if (!shown_) return;
    beginResetModel();
    shown_.reset();
    endResetModel();
}

const std::vector<std::size_t>& TranslationModel::shownRows() const {
    static const std::vector<std::size_t> none;
    return shown_ ? *shown_ : none;
}

int TranslationModel::nearestModelRow(std::size_t tableRow) const {
    const int count = rowCount();
    if (count == 0) return -1;
    if (!shown_) return std::clamp(static_cast<int>(std::min<std::size_t>(tableRow, INT_MAX)) - 1, 0, count - 1);
    const auto found = std::lower_bound(shown_->begin(), shown_->end(), tableRow);
    return std::min(static_cast<int>(found - shown_->begin()), count - 1);
}

int TranslationModel::reveal(std::size_t tableRow) {
    if (!shown_ || tableRow == data::headerRow || tableRow >= table().rowCount()) return modelRow(tableRow);
    const auto found = std::lower_bound(shown_->begin(), shown_->end(), tableRow);
    const int at = static_cast<int>(found - shown_->begin());
    if (found != shown_->end() && *found == tableRow) return at;
    beginInsertRows({}, at, at);
    shown_->insert(found, tableRow);
    endInsertRows();
    return at;
}

// The data layer's rule, so that what an editor shows is what is kept.
QString TranslationModel::withoutLineBreaks(const QString& text) {
    return QString::fromStdU16String(data::oneLineText(std::u16string_view(QStringView(text).utf16(), static_cast<std::size_t>(text.size()))));
}

}  // namespace torvel::ui
