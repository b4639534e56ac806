// The undo history of the translations, over Qt's undo stack. One step is
// one change of one cell (all the keys typed while its editor stays open, a
// paste, a copy of the English text) or one change of several cells made
// through apply(). A step keeps the rows it changed with their old and new
// bytes and nothing else, so a long history of a large table costs what its
// edits do, never a copy of the table. Undoing or redoing a step makes the
// grid go to its (first) row; the stack's clean state is the saved one, and
// the session's unsaved-edits state follows it. Every replacement of the
// table starts a new history.
#pragma once

#include "ui/grid/TranslationModel.h"

#include "data/merge/Conflicts.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QUndoStack;

namespace torvel::data {
class Workspace;
struct DiskMerge;
}  // namespace torvel::data

namespace torvel::ui {

class TranslationGrid;

class UndoHistory : public QObject {
    Q_OBJECT
public:
    // A row's translation and the bytes it changes to.
    struct CellText {
        std::size_t row;
        std::string text;
    };
    // What one step changes in one row. A change that made an outdated
    // entry up to date keeps the English text it was made from until then:
    // undone, the entry is outdated again; redone, up to date. Rare, so a
    // pointer (null for none) costs a step of a long history less than an
    // optional text would.
    struct CellChange {
        std::size_t row;
        std::string before;
        std::string after;
        std::unique_ptr<const std::string> madeFrom;
    };
    // A row a merge left in conflict, and its conflict until then.
    struct MergedConflict {
        std::size_t row;
        data::EntryConflict conflict;
        std::optional<data::EntryConflict> before;
    };

    // Records the edits `model` reports and starts anew with every table it
    // replaces; applies steps through it and shows their rows in `grid`. The
    // workspace is the one the model shows.
    UndoHistory(data::Workspace& workspace, TranslationModel& model, TranslationGrid& grid,
                QObject* parent = nullptr);

    // "Undo Typing in MENU_OPEN", "Redo ...": disabled when there is nothing to do.
    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }
    QUndoStack& stack() const { return *stack_; }

    // Makes the changes as one step named `name`; rows whose text is already
    // the new one are left out, and no step is made when nothing changes.
    // An outdated row stays outdated unless its text changes.
    void apply(const QString& name, const std::vector<CellText>& texts);
    // Edit > Mark as Up to Date as one step: the outdated rows among `rows`
    // take today's English text as the one they were made from. Gives how
    // many were outdated; no step is made for none.
    std::size_t markUpToDate(const std::vector<std::size_t>& rows);
    // Edit > Take Mine or Take Theirs on a row a merge left in conflict, as
    // one step ("Take Theirs in MENU_OPEN"); false, and no step, when the
    // row has no conflict. Undone, the row holds its text and its conflict
    // again.
    bool takeSide(std::size_t row, data::Resolution resolution);
    // A merge with the language file another program wrote, as one step
    // named `name`: the rows it takes from that file change, and those both
    // changed differently are left in conflict. Nothing is made when the
    // merge changes nothing. The step leads away from any saved state: the
    // file on disk is the other program's now, whatever is undone.
    void applyMerge(const QString& name, const data::DiskMerge& merge);
    // The current state is the saved one.
    void markSaved();
    // A change made outside the history (an acceptance) stays unsaved until
    // the next save, whatever is undone or redone.
    void markUnsaved();
    // What is typed next is a new step, even in the same cell.
    void endTyping() { ++typingSession_; }
    // A new history: after a language choice, a reload or a new folder (the
    // model's new table starts one). Edits the session still counts as
    // unsaved cannot be undone, and no step leads back to a saved state.
    void restart();

signals:
    // Whether there are unsaved edits, after every change of the history.
    void modifiedChanged(bool modified);

private:
    friend class CellStep;
    friend class UpToDateStep;
    friend class ConflictStep;
    friend class MergeStep;
    enum class Direction { Undo, Redo };

    void record(std::size_t row, const std::string& before, const std::string& after, EditKind kind,
                const std::optional<std::string>& madeFrom);
    // Writes the texts of a step being undone or redone and shows its row.
    void write(const std::vector<CellChange>& changes, Direction direction);
    // Marks the rows of a Mark as Up to Date being undone (outdated again,
    // each made from its English text) or redone, and shows the first
    // unless told to stay (the marking itself leaves the selection as it is).
    enum class Show { FirstRow, Stay };
    void mark(const std::vector<TranslationModel::MadeFrom>& rows, Direction direction, Show show);
    // A Take Mine or Take Theirs being redone, or undone; each shows its row.
    void resolve(std::size_t row, data::Resolution resolution);
    void unresolve(std::size_t row, const std::string& mine, const data::EntryConflict& conflict);
    // A merge being undone or redone; shows its first row.
    void writeMerge(const std::vector<CellChange>& changes, const std::vector<MergedConflict>& conflicts,
                    Direction direction);
    void followCleanState();
    QString stepName(EditKind kind, std::size_t row) const;

    data::Workspace& workspace_;
    TranslationModel& model_;
    TranslationGrid& grid_;
    QUndoStack* stack_;
    QAction* undo_;
    QAction* redo_;
    // Typing merges into the previous step only within one typing session:
    // a closed editor, an undo or a redo starts another.
    unsigned typingSession_ = 0;
};

}  // namespace torvel::ui
