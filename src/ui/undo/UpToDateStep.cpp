#include "ui/undo/UpToDateStep.h"

namespace torvel::ui {

UpToDateStep::UpToDateStep(UndoHistory& history, const QString& name, std::vector<TranslationModel::MadeFrom> rows)
    : QUndoCommand(name), history_(history), rows_(std::move(rows)) {}

void UpToDateStep::undo() {
    history_.mark(rows_, UndoHistory::Direction::Undo, UndoHistory::Show::FirstRow);
}

// The first redo, as the stack pushes it, is the marking itself: the
// current cell and the selection stay where the user left them.
void UpToDateStep::redo() {
    history_.mark(rows_, UndoHistory::Direction::Redo,
                  marked_ ? UndoHistory::Show::FirstRow : UndoHistory::Show::Stay);
    marked_ = true;
}

}  // namespace torvel::ui
