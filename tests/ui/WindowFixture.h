// A main window started in a fresh working folder, with its message boxes
// answered by a fake, and helpers that click, type and look like a user.
#pragma once

#include "ui/common/ApplicationTitle.h"
#include "ui/common/Messages.h"
#include "ui/grid/TranslationGrid.h"
#include "ui/Unit1.h"

#include "TestFolder.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Readable failures: texts and cells as themselves.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QModelIndex& index, std::ostream* out) {
    *out << "cell(" << index.row() << ", " << index.column() << ')';
}

namespace torvel::test {

// Records every message and answers the questions from a queue.
class FakeMessages : public ui::Messages {
public:
    enum class Kind { Report, Error, Question, FolderChoice, RecoveryOffer, Confirmation, NameQuestion, ChangedQuestion };
    struct Message {
        Kind kind;
        QString title;
        QString text;
    };

    void showReport(QWidget*, const QString& title, const QString& text) override;
    void showError(QWidget*, const QString& title, const QString& text) override;
    ui::SaveAnswer askSaveChanges(QWidget*, const QString& title, const QString& question) override;
    // Recorded with the folder it starts from as its text.
    QString chooseFolder(QWidget*, const QString& title, const QString& folder) override;
    // Recorded as a Question.
    bool askDiscard(QWidget*, const QString& title, const QString& question) override;
    ui::RecoverAnswer askRecover(QWidget*, const QString& title, const QString& question) override;
    // Recorded with the action's caption after the question: "… Overwrite it? [Overwrite]".
    bool confirm(QWidget*, const QString& title, const QString& question, const QString& action) override;
    QString askName(QWidget*, const QString& title, const QString& label) override;
    ui::ChangedAnswer askChangedOnDisk(QWidget*, const QString& title, const QString& question) override;

    std::vector<Message> shown;
    std::deque<ui::SaveAnswer> answers;  // Cancel when empty
    std::deque<QString> folders;         // cancelled when empty
    std::deque<ui::RecoverAnswer> recoverAnswers;  // Later when empty
    std::deque<bool> confirmations;                // Cancel when empty
    std::deque<QString> names;                     // cancelled when empty
    std::deque<ui::ChangedAnswer> changedAnswers;  // Cancel when empty
};

class WindowTest : public ::testing::Test {
protected:
    // Creates the window working in `folder` (its start-up runs there), shows
    // it and makes it the active window.
    void start();
    // As start(), in `where`, choosing `language` once the window shows (as
    // the program does where it picks up the last work).
    void startAt(const std::filesystem::path& where, const std::string& language);
    // The usual set-up: English.txt and French.txt written, the window
    // started, and French chosen.
    void startInFrench(std::string_view english, std::string_view french);

    ui::TranslationGrid* grid() const;
    QAbstractItemModel* model() const;
    QAction* action(const char* name) const;
    QMenu* menu(const char* name) const;
    QStringList languageCaptions() const;
    // Waits, too, for the language's spelling dictionary to open.
    void chooseLanguage(const QString& caption);
    // Until a spelling dictionary being opened is there.
    void waitForSpelling();

    // A cell of the grid by its model row (table row - 1).
    QModelIndex index(int row, int column) const;
    // The cell's whole text (the grid is given a page of a longer one).
    QString cell(int row, int column) const;
    QString header(int column) const;
    void click(int row, int column, Qt::KeyboardModifiers modifiers = {});
    // Press, release, double click, release, as a window system sends them.
    void doubleClick(QWidget* widget, QPoint position);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // Types into whatever has the keyboard focus (the editor, once open).
    void type(const QString& text);
    QModelIndex current() const;
    // The selected cells as (row, column) text, sorted: "1,2 2,2".
    std::string selection() const;
    QWidget* openEditor() const;

    QImage grabGrid() const;
    // The colour well inside a cell, away from its text and focus frame.
    QColor background(int row, int column) const;

    std::vector<FakeMessages::Message> messagesOf(FakeMessages::Kind kind) const;

    // The caption as the desktop shows it: the title with its mark of
    // unsaved edits put in ("Torvel Translator*") or left out.
    QString caption() const;
    // The figures on the status bar's right side.
    QString progress() const;
    QWidget* findBar() const;
    // What the find bar says: "3 of 41", "No match".
    QString findCount() const;
    // The model row of the current cell, -1 for none.
    int currentRow() const { return current().row(); }
    // Whether the cell lies wholly inside the grid's visible area.
    bool isVisible(int row, int column) const;

    TestFolder folder;
    FakeMessages messages;
    std::unique_ptr<ui::TMainForm> form;
};

}  // namespace torvel::test
