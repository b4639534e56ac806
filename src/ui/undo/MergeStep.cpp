/*
 * Hands the rows and conflicts of one merge to UndoHistory in either direction; the redo run by
 * the push is what first applies the merge.
 */
#include "ui/undo/MergeStep.h"

namespace torvel::ui {

MergeStep::MergeStep(UndoHistory& history, const QString& name, std::vector<UndoHistory::CellChange> changes,
                     std::vector<UndoHistory::MergedConflict> conflicts)
    : QUndoCommand(name), history_(history), changes_(std::move(changes)), conflicts_(std::move(conflicts)) {}

void MergeStep::undo() {
    history_.writeMerge(changes_, conflicts_, UndoHistory::Direction::Undo);
}

void MergeStep::redo() {
    history_.writeMerge(changes_, conflicts_, UndoHistory::Direction::Redo);
}

}  // namespace torvel::ui
