// The language of the window's own texts. It follows the desktop's
// (LANGUAGE, LC_MESSAGES, LANG, as QLocale::uiLanguages() lists them) unless
// View > Interface Language chose one, which the window's settings keep; a
// choice applies at the next start. English is the texts as written;
// French and German come from torvel_fr.qm and torvel_de.qm, beside the
// program or in the install prefix's share/torvel-translator/translations,
// with Qt's own translations for the standard dialogs.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QActionGroup;
class QMenu;
class QTranslator;
class QWidget;

namespace torvel::ui {

// "en", "fr" or "de": the first of `preferred` (BCP 47 names, "fr-CA",
// "de_AT") in a language the window speaks, or "en".
QString matchInterfaceLanguage(const QStringList& preferred);

// The chosen language in the settings ("" when the desktop's is followed).
QString chosenInterfaceLanguage();

// What the next start uses: the chosen one, or the desktop's.
QString interfaceLanguage();

// Translators of one language, installed in the application while it lives.
class InstalledLanguage {
public:
    // Installs `language` ("en" installs none) from the first of `folders`
    // that has its file; also sets the figures' conventions and the data
    // layer's words. An empty `folders` means the program's own places.
    explicit InstalledLanguage(const QString& language, const QStringList& folders = {});
    ~InstalledLanguage();
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;

    // Whether the window's own translation was found (always for English).
    bool isComplete() const { return complete_; }

    // Where the program looks: beside itself, then in the install prefix.
    static QStringList defaultFolders();

private:
    std::vector<std::unique_ptr<QTranslator>> translators_;
    bool complete_ = true;
};

// View > Interface Language: System Default, English, Français, Deutsch.
// A choice is written to the settings and said on `said`; it applies at
// the next start.
class InterfaceLanguageMenu : public QObject {
    Q_OBJECT
public:
    // The menu is a child of `parent`, the window.
    explicit InterfaceLanguageMenu(QWidget* parent);
    QMenu* menu() const { return menu_; }

signals:
    void said(const QString& text);

private:
    void choose(const QString& language);

    QMenu* menu_;
    QActionGroup* group_;
};

}  // namespace torvel::ui
