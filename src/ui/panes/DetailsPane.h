// The details pane under the grid: the current entry whole, for texts too
// long for a cell. It shows the identifier, the English text (read-only,
// selectable), the translation in an editor of several lines, and the
// failed checks in words, and marks the white space the checks speak of.
// Edits go through the model as the cell's editor's do, so the table, the
// grid and the undo history take them the same way; the model's changes come
// back to the pane, which leaves its editor alone when the text is already
// the one shown. A text longer than paneBytes (megabytes, say) would cost
// the pane seconds a key to lay out and check: the pane shows its start,
// says how long it is, and does not edit it (the cell's editor takes it
// whole), so no edit there can cut it. For an outdated entry it shows, above
// the texts, how its English text changed since it was translated, word by
// word: deleted words struck through, inserted ones underlined, each in its
// colour of CellPalette. Under the English text it shows, read-only, the
// text of the language also shown (View > Also Show Language), titled with
// its name, decoded in its own file's encoding; nothing when no language is
// also shown, or when it is the one being edited. When the folder is in a
// git repository, a line under the identifier says who last changed the
// entry's line, when, and why ("Last changed by Ann Smith on 2026-12-01: Fix
// menu texts"), and whether the working tree's text differs from HEAD's;
// it is asked of git on a thread of its own (HistoryLookup) and shows once
// answered. For an entry a merge left in conflict it shows both sides'
// texts (Mine, the language file's; Theirs, the other side's) and the one
// both started from, with the buttons Take Mine and Take Theirs, which
// trigger the window's actions of those names.
#pragma once

#include <QStringList>
#include <QWidget>

#include <cstddef>
#include <string>
#include <string_view>

class QAction;
class QLabel;
class QPushButton;

namespace torvel::data {
class Workspace;
struct HistoryAnswer;
}
namespace torvel::platform { class TextCodec; }

namespace torvel::ui {

class CheckStatus;
class HistoryLookup;
class TranslationEdit;
class TranslationModel;
class VisibleSpaceEdit;

class DetailsPane : public QWidget {
    Q_OBJECT
public:
    DetailsPane(const data::Workspace& workspace, TranslationModel& model, const platform::TextCodec& codec,
                QWidget* parent = nullptr);

    // The longest text, in bytes, that the pane shows whole and edits.
    static constexpr std::size_t paneBytes = 65536;
    // The longest English texts, in bytes, that the pane compares word by
    // word; longer ones are only said to have changed.
    static constexpr std::size_t diffBytes = 16384;

    // Shows table row `row`; row 0 (or one past the table) shows nothing and
    // takes no typing.
    void showEntry(std::size_t row);
    // Asks git again about the entry shown, its line kept until the answer
    // comes: after a save, which may have changed it since the last commit.
    void refreshHistory() { askHistory(false); }
    // The actions the buttons of a conflict trigger.
    void setTakeActions(QAction* mine, QAction* theirs);

signals:
    // The user is done with the editor (Enter or Escape).
    void finished();
    // The editor lost the focus: the next key typed is a new change.
    void typingEnded();

private:
    void writeTranslation(const QString& text, int role);
    bool showsARow() const;
    bool isLong(int column) const;
    QString textOf(int column) const;
    void showChange();
    QString changeText(std::string_view before, std::string_view after) const;
    void showAlsoShown(QStringList& said);
    void askHistory(bool anotherRow);
    void showHistory(const data::HistoryAnswer& answer);
    void showConflict();

    const data::Workspace& workspace_;  // not owned
    TranslationModel& model_;           // not owned
    const platform::TextCodec& names_;  // the locale's, for the language's name
    std::size_t row_ = 0;
    QLabel* identifier_;
    VisibleSpaceEdit* english_;
    QLabel* alsoShownTitle_;
    VisibleSpaceEdit* alsoShown_;  // the language also shown, read-only
    TranslationEdit* translation_;
    CheckStatus* findings_;
    QLabel* tooLong_;
    QLabel* change_;  // the word diff of an outdated entry's English text
    QLabel* history_;  // who last changed the entry, when git knows
    HistoryLookup* historyLookup_;
    QWidget* conflict_;  // both sides of a conflict and the buttons
    QLabel* conflictTexts_;
    QPushButton* takeMine_;
    QPushButton* takeTheirs_;
    // What the history shown, or asked for, is of.
    std::string historyAsked_;
    // What the change shown was found on, so that the diff is not made
    // again while neither text changes.
    struct ChangeShown {
        std::size_t row = 0;
        const char* before = nullptr;
        std::size_t beforeSize = 0;
        const char* after = nullptr;
        std::size_t afterSize = 0;
        bool operator==(const ChangeShown&) const = default;
    };
    ChangeShown changeShown_;
};

}  // namespace torvel::ui
