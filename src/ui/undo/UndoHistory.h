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

#include <QObject>
#include <QString>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QUndoStack;

namespace torvel::data { class Workspace; }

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
    // What one step changes in one row.
    struct CellChange {
        std::size_t row;
        std::string before;
        std::string after;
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
    void apply(const QString& name, const std::vector<CellText>& texts);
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
    enum class Direction { Undo, Redo };

    void record(std::size_t row, const std::string& before, const std::string& after, EditKind kind);
    // Writes the texts of a step being undone or redone and shows its row.
    void write(const std::vector<CellChange>& changes, Direction direction);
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
