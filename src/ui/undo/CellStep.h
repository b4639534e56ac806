// One step of the undo history: the rows a change touched, each with its
// old and new bytes. A typing step takes in the next key typed into the same
// cell in the same typing session, so all the keys typed while an editor
// stays open are one step; when they bring the cell back to its old text the
// step is dropped.
#pragma once

#include "ui/undo/UndoHistory.h"

#include <QUndoCommand>

#include <optional>

#include <vector>

namespace torvel::ui {

class CellStep : public QUndoCommand {
public:
    enum class Made { Already, OnFirstRedo };

    // `typingSession` is set for a typing step, which may merge; a step that
    // was `Made::Already` skips its first redo.
    CellStep(UndoHistory& history, const QString& name, std::vector<UndoHistory::CellChange> changes,
             std::optional<unsigned> typingSession, Made made);

    void undo() override;
    void redo() override;
    int id() const override { return typingSession_ ? typingId : -1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    static constexpr int typingId = 1;

    UndoHistory& history_;
    std::vector<UndoHistory::CellChange> changes_;
    std::optional<unsigned> typingSession_;
    bool pendingRedoIsDone_;
};

}  // namespace torvel::ui
