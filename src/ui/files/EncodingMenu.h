// What the window offers for encodings: Files > Encoding, a list of the
// encodings with a check mark on the language file's, to read that file
// in another; Files > Convert to UTF-8; and the status bar's note of the
// encodings in use ("windows-1252", with English.txt's when it differs).
// The session asks the menu's EncodingSettings for the user's choices on
// every read; what to do on a choice is the window's. The marks and the
// note follow every table the model reads.
#pragma once

#include "ui/files/EncodingSettings.h"

#include <QObject>

#include <string>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QWidget;

namespace torvel::data { class Workspace; }

namespace torvel::ui {

class TranslationModel;

class EncodingMenu : public QObject {
    Q_OBJECT
public:
    EncodingMenu(data::Workspace& workspace, const TranslationModel& model, QWidget* parent);

    QMenu* menu() const { return Encoding1; }
    QAction* convertAction() const { return ConvertToUtf81; }
    QLabel* statusLabel() const { return EncodingStatus1; }

    // The marks, what can be chosen and the status follow the workspace:
    // after every new table, and when a choice is taken back.
    void update();
    // The language file is to be read in `encoding` from now on.
    void rememberForLanguage(const std::string& encoding);
    // After a save: an encoding the user chose (or converted to) is the
    // file's from now on.
    void saved();

signals:
    void encodingChosen(const QString& encoding);
    void convertChosen();

private:
    data::Workspace& workspace_;  // not owned
    // What the session asks for the user's encodings: it lives as long as
    // the window, which ends the session first.
    EncodingSettings settings_;
    QMenu* Encoding1 = nullptr;
    QActionGroup* EncodingItems1 = nullptr;
    QAction* ConvertToUtf81 = nullptr;
    QLabel* EncodingStatus1 = nullptr;
};

}  // namespace torvel::ui
