#include "ui/undo/ImportStep.h"

namespace torvel::ui {

ImportStep::ImportStep(UndoHistory& history, const QString& name, data::ImportPlan plan)
    : QUndoCommand(name), history_(history), plan_(std::move(plan)) {}

void ImportStep::undo() {
    history_.importRows(plan_, UndoHistory::Direction::Undo, UndoHistory::Show::FirstRow);
}

// The first redo, as the stack pushes it, is the import itself: the current
// cell stays where the user left it.
void ImportStep::redo() {
    history_.importRows(plan_, UndoHistory::Direction::Redo,
                        imported_ ? UndoHistory::Show::FirstRow : UndoHistory::Show::Stay);
    imported_ = true;
}

}  // namespace torvel::ui
