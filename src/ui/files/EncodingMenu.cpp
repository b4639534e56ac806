/*
 * Offers the encodings the language file can be read in, a conversion to UTF-8, and a label that
 * names the encoding in use. A pick is only announced by signal; the ticks, enabled states and
 * label are then set from the workspace each time the model replaces its table. The user's choices
 * are kept in settings_, which the workspace is also given, and saved() records the current one
 * there.
 */
#include "ui/files/EncodingMenu.h"

#include "ui/grid/TranslationModel.h"

#include "data/Workspace.h"
#include "platform/Encodings.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>

#include <string>

namespace torvel::ui {

namespace {

// The words of platform::knownEncodings() for what each encoding is for,
// marked here for the translators (the platform layer knows nothing of them).
[[maybe_unused]] constexpr const char* encodingDescriptions[] = {
    QT_TRANSLATE_NOOP("torvel::ui::EncodingMenu", "Arabic"),
    QT_TRANSLATE_NOOP("torvel::ui::EncodingMenu", "Baltic"),
    QT_TRANSLATE_NOOP("torvel::ui::EncodingMenu", "Central European"),
    QT_TRANSLATE_NOOP("torvel::ui::EncodingMenu", "Chinese Simplified"),
    QT_TRANSLATE_NOOP("torvel::ui::EncodingMenu", "Chinese Traditional"),
    QT_TRANSLATE_NOOP("torvel::ui::EncodingMenu", "Cyrillic"),
    QT_TRANSLATE_NOOP("torvel::ui::EncodingMenu", "Greek"),
    QT_TRANSLATE_NOOP("torvel::ui::EncodingMenu", "Hebrew"),
    QT_TRANSLATE_NOOP("torvel::ui::EncodingMenu", "Japanese"),
    QT_TRANSLATE_NOOP("torvel::ui::EncodingMenu", "Korean"),
    QT_TRANSLATE_NOOP("torvel::ui::EncodingMenu", "Russian"),
    QT_TRANSLATE_NOOP("torvel::ui::EncodingMenu", "Thai"),
    QT_TRANSLATE_NOOP("torvel::ui::EncodingMenu", "Turkish"),
    QT_TRANSLATE_NOOP("torvel::ui::EncodingMenu", "Ukrainian"),
    QT_TRANSLATE_NOOP("torvel::ui::EncodingMenu", "Unicode"),
    QT_TRANSLATE_NOOP("torvel::ui::EncodingMenu", "Vietnamese"),
    QT_TRANSLATE_NOOP("torvel::ui::EncodingMenu", "Western European"),
};

}  // namespace

EncodingMenu::EncodingMenu(data::Workspace& workspace, const TranslationModel& model, QWidget* parent)
    : QObject(parent), workspace_(workspace) {
    // The menu, the convert action and the label are children of `parent`, while the action group
    // belongs to this object.
    Encoding1 = new QMenu(tr("&Encoding"), parent);
    Encoding1->setObjectName(QStringLiteral("Encoding1"));
    Encoding1->menuAction()->setStatusTip(tr("Read the language file in another encoding"));
    EncodingItems1 = new QActionGroup(this);
    EncodingItems1->setExclusive(true);
    for (const platform::KnownEncoding& known : platform::knownEncodings()) {
        if (data::whyUnusable(known.name)) continue;  // no converter of this ICU keeps the format's ASCII
        const QString name = QString::fromUtf8(known.name.data(), static_cast<qsizetype>(known.name.size()));
        // tr() needs a null-terminated string, hence the std::string made from the description. A
        // description that is not marked in the list above shows untranslated.
        auto* item = Encoding1->addAction(
            QStringLiteral("%1 (%2)").arg(name, tr(std::string(known.description).c_str())));
        item->setCheckable(true);
        // The bare name is kept as data because the item's text also holds the description;
        // update() compares this name with the file's encoding.
        item->setData(name);
        EncodingItems1->addAction(item);
        // Connected to triggered, which setChecked() does not emit, so the ticks update() sets are
        // not announced as the user's choice.
        connect(item, &QAction::triggered, this, [this, name] { emit encodingChosen(name); });
    }

    ConvertToUtf81 = new QAction(tr("Convert to &UTF-8"), parent);
    ConvertToUtf81->setObjectName(QStringLiteral("ConvertToUtf81"));
    ConvertToUtf81->setStatusTip(tr("Write the whole language file in UTF-8 on the next save"));
    connect(ConvertToUtf81, &QAction::triggered, this, &EncodingMenu::convertChosen);

    EncodingStatus1 = new QLabel(parent);
    EncodingStatus1->setObjectName(QStringLiteral("EncodingStatus1"));
    // Lets the layout squeeze the label below the width of its text, so a long status does not
    // force the window wider.
    EncodingStatus1->setMinimumWidth(1);
    EncodingStatus1->setAccessibleDescription(tr("The encoding the language file is read in"));

    // The workspace gets the address of a member, so it must not look up choices through it once
    // this object is gone.
    workspace_.setChosenEncodings(&settings_);
    connect(&model, &TranslationModel::tableReplaced, this, &EncodingMenu::update);
}

void EncodingMenu::update() {
    // Without a language every item is unticked, both commands are disabled and the label names
    // the encoding of English.txt alone.
    const bool chosen = workspace_.hasLanguage();
    const std::string& language = workspace_.languageFile().encoding.name();
    const std::string& reference = workspace_.reference().encoding.name();
    Encoding1->setEnabled(chosen);
    ConvertToUtf81->setEnabled(chosen && language != "UTF-8");
    for (QAction* item : EncodingItems1->actions())
        item->setChecked(chosen && item->data().toString().toStdString() == language);
    // With the language in windows-1252 and the reference in UTF-8 this gives "windows-1252
    // (English.txt: UTF-8)"; when both are the same, the name stands alone.
    QString status = QString::fromStdString(chosen ? language : reference);
    if (chosen && language != reference)
        status += tr(" (English.txt: %1)").arg(QString::fromStdString(reference));
    EncodingStatus1->setText(status);
}

// Stored under the path of the language file open now, so it must be called before the workspace
// moves to another language.
void EncodingMenu::rememberForLanguage(const std::string& encoding) {
    settings_.remember(workspace_.languageFile().path, encoding);
}

// Only an encoding the user chose is recorded. One arrived at for another reason is left out, so
// that it does not become a fixed choice for the file just because it was saved.
void EncodingMenu::saved() {
    const data::EncodingChoice& choice = workspace_.languageFile().encoding.choice;
    if (choice.reason == data::EncodingReason::UserChoice) rememberForLanguage(choice.encoding);
}

}  // namespace torvel::ui
