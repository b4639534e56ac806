#include "ui/undo/CellStep.h"

namespace torvel::ui {

CellStep::CellStep(UndoHistory& history, const QString& name, std::vector<UndoHistory::CellChange> changes,
                   std::optional<unsigned> typingSession, Made made)
    : QUndoCommand(name),
      history_(history),
      changes_(std::move(changes)),
      typingSession_(typingSession),
      pendingRedoIsDone_(made == Made::Already) {}

void CellStep::undo() {
    history_.write(changes_, UndoHistory::Direction::Undo);
}

// The stack redoes every step it is given; an edit the user has made is
// there already.
void CellStep::redo() {
    if (pendingRedoIsDone_) {
        pendingRedoIsDone_ = false;
        return;
    }
    history_.write(changes_, UndoHistory::Direction::Redo);
}

bool CellStep::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const CellStep*>(other);
    if (next->typingSession_ != typingSession_ || next->changes_.front().row != changes_.front().row) return false;
    UndoHistory::CellChange& change = changes_.front();
    change.after = next->changes_.front().after;
    // Keys typed and deleted again still made an outdated entry up to date:
    // the step stays, so that an undo makes it outdated again.
    setObsolete(change.after == change.before && !change.madeFrom);
    return true;
}

}  // namespace torvel::ui
