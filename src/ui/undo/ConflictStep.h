// One Take Mine or Take Theirs on an entry a merge left in conflict: the
// translation the language file held and the conflict as the record told it,
// so that an undo puts both back, and a redo takes the same side again.
#pragma once

#include "ui/undo/UndoHistory.h"

#include "data/merge/Conflicts.h"

#include <QUndoCommand>

#include <cstddef>
#include <string>

namespace torvel::ui {

class ConflictStep : public QUndoCommand {
public:
    ConflictStep(UndoHistory& history, const QString& name, std::size_t row, data::Resolution resolution,
                 std::string mine, data::EntryConflict conflict);

    void undo() override;
    void redo() override;

private:
    UndoHistory& history_;
    std::size_t row_;
    data::Resolution resolution_;
    std::string mine_;
    data::EntryConflict conflict_;
};

}  // namespace torvel::ui
