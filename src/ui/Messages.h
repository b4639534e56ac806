// The three things the window ever says to the user, behind one interface so
// that tests can answer them: the report of dropped lines, an error, and the
// question about unsaved edits. MessageBoxes shows them as modal boxes.
#pragma once

#include <QString>

class QWidget;

namespace torvel::ui {

enum class SaveAnswer { Save, Discard, Cancel };

class Messages {
public:
    virtual ~Messages() = default;
    // A message of the program's own: no icon, one "OK".
    virtual void showReport(QWidget* parent, const QString& title, const QString& text) = 0;
    // A failed command: an error icon, one "OK".
    virtual void showError(QWidget* parent, const QString& title, const QString& text) = 0;
    // Save, Discard or Cancel.
    virtual SaveAnswer askSaveChanges(QWidget* parent, const QString& title, const QString& question) = 0;
};

class MessageBoxes : public Messages {
public:
    void showReport(QWidget* parent, const QString& title, const QString& text) override;
    void showError(QWidget* parent, const QString& title, const QString& text) override;
    SaveAnswer askSaveChanges(QWidget* parent, const QString& title, const QString& question) override;
};

}  // namespace torvel::ui
