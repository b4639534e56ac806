/*
 * Decides which language the window speaks, installs it, and offers the choice in a menu. One
 * table of languages drives the matching of the desktop's preferences, the check of the stored
 * choice and the menu's entries. The menu only writes the setting; interfaceLanguage() reads it,
 * and an InstalledLanguage made from a code puts translators, figures' locale and data texts in
 * place until it is destroyed.
 */
#include "ui/window/InterfaceLanguage.h"

#include "ui/common/Figures.h"
#include "ui/common/WindowSettings.h"

#include "data/words/Words.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QTranslator>

namespace torvel::ui {

namespace {

const QString languageKey = QStringLiteral("interface/language");

// The languages the window speaks, English first: the code, the name the
// menu shows (each in its own language, as a user looks for it), and the
// conventions of its figures.
struct Spoken {
    // Also the value kept in the settings and the ending of the translation files' names, so all
    // three change together.
    const char* code;
    // UTF-8, with "&" before the menu's mnemonic letter.
    const char* name;
    QLocale::Language language;
    QLocale::Territory territory;
};
// English has to stay first, because spokenOf() falls back to the first row.
constexpr Spoken spoken[] = {
    {"en", "&English", QLocale::English, QLocale::UnitedStates},
    {"fr", "&Fran\u00E7ais", QLocale::French, QLocale::France},
    {"de", "&Deutsch", QLocale::German, QLocale::Germany},
};

const Spoken& spokenOf(const QString& code) {
    for (const Spoken& one : spoken)
        if (code == QLatin1String(one.code)) return one;
    return spoken[0];
}

// The data layer's sentences, looked up in the installed translators.
std::string translateDataText(const char* context, const char* text) {
    // Uses whatever translators are installed at the time of the call; a text none of them knows
    // comes back as it was given.
    return QCoreApplication::translate(context, text).toStdString();
}

}  // namespace

// The order of `preferred` decides, not that of the table: {"es-ES", "de_AT", "fr"} gives "de", as
// "es" matches no row and "de" is met before "fr".
QString matchInterfaceLanguage(const QStringList& preferred) {
    for (const QString& name : preferred) {
        // Cuts at the first separator, so "de_AT.UTF-8" becomes "de".
        const QString language = name.section(QRegularExpression(QStringLiteral("[-_.@]")), 0, 0).toLower();
        for (const Spoken& one : spoken)
            if (language == QLatin1String(one.code)) return language;
    }
    return QStringLiteral("en");
}

QString chosenInterfaceLanguage() {
    const QString chosen = windowSettings()->value(languageKey).toString();
    for (const Spoken& one : spoken)
        if (chosen == QLatin1String(one.code)) return chosen;
    // A stored code that is not in the table counts as no choice, so the desktop's language is
    // followed.
    return {};
}

QString interfaceLanguage() {
    const QString chosen = chosenInterfaceLanguage();
    return chosen.isEmpty() ? matchInterfaceLanguage(QLocale::system().uiLanguages()) : chosen;
}

QStringList InstalledLanguage::defaultFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    // A program in /usr/bin gives /usr/share/torvel-translator/translations.
    return {program, QDir::cleanPath(program + QStringLiteral("/../share/torvel-translator/translations"))};
}

InstalledLanguage::InstalledLanguage(const QString& language, const QStringList& folders) {
    const Spoken& chosen = spokenOf(language);
    // Set before the early return, so English gets its conventions too.
    setInterfaceLocale(QLocale(chosen.language, chosen.territory));
    if (chosen.language == QLocale::English) {
        data::setTranslator(nullptr);
        return;
    }
    const QString code = QString::fromLatin1(chosen.code);
    auto own = std::make_unique<QTranslator>();
    complete_ = false;
    // The first folder whose file loads wins; later ones are not tried.
    for (const QString& folder : folders.isEmpty() ? defaultFolders() : folders)
        if (own->load(QStringLiteral("torvel_") + code, folder)) {
            complete_ = true;
            break;
        }
    // Qt's words for the standard buttons and dialogs (Cancel, Undo %1).
    auto qt = std::make_unique<QTranslator>();
    // A missing Qt file does not affect complete_, which speaks of the window's own texts alone.
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        translators_.push_back(std::move(qt));
    // Qt searches the translator installed last first, so the window's own words go after Qt's and
    // win where both have a text.
    if (complete_) translators_.push_back(std::move(own));
    for (const auto& translator : translators_) QCoreApplication::installTranslator(translator.get());
    data::setTranslator(complete_ ? &translateDataText : nullptr);
}

// The data layer lets go of the lookup first; the translators are then taken out of the
// application before the member vector deletes them.
InstalledLanguage::~InstalledLanguage() {
    data::setTranslator(nullptr);
    for (const auto& translator : translators_) QCoreApplication::removeTranslator(translator.get());
    setInterfaceLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}

InterfaceLanguageMenu::InterfaceLanguageMenu(QWidget* parent)
    : QObject(parent), menu_(new QMenu(tr("&Interface Language"), parent)), group_(new QActionGroup(this)) {
    menu_->setObjectName(QStringLiteral("InterfaceLanguage1"));
    menu_->menuAction()->setStatusTip(tr("The language of the window's menus and messages, from the next start"));
    const QString chosen = chosenInterfaceLanguage();
    auto add = [this, &chosen](const QString& text, const QString& code) {
        QAction* action = menu_->addAction(text);
        action->setCheckable(true);
        // With no choice stored, `chosen` is empty and equals System Default's empty code, so that
        // entry is the checked one.
        action->setChecked(code == chosen);
        action->setData(code);
        action->setObjectName(QStringLiteral("InterfaceLanguage_") + (code.isEmpty() ? QStringLiteral("system") : code));
        group_->addAction(action);
        // triggered comes from the user's choice and not from setChecked(), so filling the menu
        // writes no setting.
        connect(action, &QAction::triggered, this, [this, code] { choose(code); });
    };
    add(tr("&System Default"), QString());
    menu_->addSeparator();
    for (const Spoken& one : spoken) add(QString::fromUtf8(one.name), QString::fromLatin1(one.code));
}

void InterfaceLanguageMenu::choose(const QString& language) {
    const auto settings = windowSettings();
    // System Default is kept as the absence of the key.
    if (language.isEmpty()) settings->remove(languageKey);
    else settings->setValue(languageKey, language);
    emit said(tr("The interface language changes at the next start."));
}

}  // namespace torvel::ui
