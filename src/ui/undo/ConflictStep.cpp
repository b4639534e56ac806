/*
 * Keeps what it takes to settle one conflict and to bring it back, and leaves both to UndoHistory;
 * pushing the step runs redo, which settles it first.
 */
#include "ui/undo/ConflictStep.h"

namespace torvel::ui {

ConflictStep::ConflictStep(UndoHistory& history, const QString& name, std::size_t row, data::Resolution resolution,
                           std::string mine, data::EntryConflict conflict)
    : QUndoCommand(name),
      history_(history),
      row_(row),
      resolution_(resolution),
      mine_(std::move(mine)),
      conflict_(std::move(conflict)) {}

void ConflictStep::undo() {
    history_.unresolve(row_, mine_, conflict_);
}

void ConflictStep::redo() {
    history_.resolve(row_, resolution_);
}

}  // namespace torvel::ui
