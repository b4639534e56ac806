// One merge with the language file another program wrote: the rows whose
// translation it took from that file, and the rows both changed differently,
// which it left in conflict. An undo puts back the texts and ends the
// conflicts (or gives back those the rows had before); a redo makes both again.
#pragma once

#include "ui/undo/UndoHistory.h"

#include "data/merge/Conflicts.h"

#include <QUndoCommand>

#include <cstddef>
#include <vector>

namespace torvel::ui {

class MergeStep : public QUndoCommand {
public:
    MergeStep(UndoHistory& history, const QString& name, std::vector<UndoHistory::CellChange> changes,
              std::vector<UndoHistory::MergedConflict> conflicts);

    void undo() override;
    void redo() override;

private:
    UndoHistory& history_;
    std::vector<UndoHistory::CellChange> changes_;
    std::vector<UndoHistory::MergedConflict> conflicts_;
};

}  // namespace torvel::ui
