// What the window ever says to or asks of the user, behind one interface so
// that tests can answer it: the report of dropped lines, an error, the
// questions about unsaved edits and a file another program changed, the choice of another folder, the offer of
// edits a crash left, a confirmation before a step that loses text, and a name to give.
// MessageBoxes shows them as modal boxes and the platform's folder chooser.
#pragma once

#include <QString>

class QWidget;

namespace torvel::ui {

enum class SaveAnswer { Save, Discard, Cancel };
enum class RecoverAnswer { Recover, Discard, Later };
enum class ChangedAnswer { Merge, Overwrite, Cancel };

class Messages {
public:
    virtual ~Messages() = default;
    // A message of the program's own: no icon, one "OK".
    virtual void showReport(QWidget* parent, const QString& title, const QString& text) = 0;
    // A failed command: an error icon, one "OK".
    virtual void showError(QWidget* parent, const QString& title, const QString& text) = 0;
    // Save, Discard or Cancel.
    virtual SaveAnswer askSaveChanges(QWidget* parent, const QString& title, const QString& question) = 0;
    // A folder, chosen starting from `folder`; empty when the user cancels.
    virtual QString chooseFolder(QWidget* parent, const QString& title, const QString& folder) = 0;
    // Discard or Cancel: true to discard.
    virtual bool askDiscard(QWidget* parent, const QString& title, const QString& question) = 0;
    // Recover (the default), Discard or Later, for the edits a crash left.
    virtual RecoverAnswer askRecover(QWidget* parent, const QString& title, const QString& question) = 0;
    // Whether to go ahead with `action` ("Overwrite", "Reload") or Cancel.
    virtual bool confirm(QWidget* parent, const QString& title, const QString& question, const QString& action) = 0;
    // A name typed by the user after `label` ("Name of the new language:");
    // null when the user cancels, empty (not null) when nothing was typed.
    // Without a way to ask, nothing is named.
    virtual QString askName(QWidget* parent, const QString& title, const QString& label);
    // Merge (the default), Overwrite or Cancel, before a save writes over a
    // file another program changed. Without a way to ask, nothing is written.
    virtual ChangedAnswer askChangedOnDisk(QWidget* parent, const QString& title, const QString& question);
};

class MessageBoxes : public Messages {
public:
    void showReport(QWidget* parent, const QString& title, const QString& text) override;
    void showError(QWidget* parent, const QString& title, const QString& text) override;
    SaveAnswer askSaveChanges(QWidget* parent, const QString& title, const QString& question) override;
    QString chooseFolder(QWidget* parent, const QString& title, const QString& folder) override;
    bool askDiscard(QWidget* parent, const QString& title, const QString& question) override;
    RecoverAnswer askRecover(QWidget* parent, const QString& title, const QString& question) override;
    bool confirm(QWidget* parent, const QString& title, const QString& question, const QString& action) override;
    QString askName(QWidget* parent, const QString& title, const QString& label) override;
    ChangedAnswer askChangedOnDisk(QWidget* parent, const QString& title, const QString& question) override;
};

}  // namespace torvel::ui
