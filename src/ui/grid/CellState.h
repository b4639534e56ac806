// What the grid shows of a translation beyond its text, as the model's
// CellStateRole answers it: one flag a state, so that a state a later
// capability adds is one more flag here and one more colour in CellPalette,
// and everything that words or paints a cell (the delegate, a screen
// reader's description) reads the same answer. Not to be confused with
// data::CellState, the figures' classification that two of these flags
// come from.
#pragma once

#include <QFlags>

namespace torvel::ui {

enum class CellState : unsigned {
    Missing = 1U << 0,     // empty, with an identifier: painted red
    Unchanged = 1U << 1,   // the English text byte for byte: painted yellow
    FailsCheck = 1U << 2,  // differs from the English text in a check: an orange corner
    // Accepted as is: a green check mark takes the orange corner's place, and
    // the checks are not asked (the user has answered them).
    Accepted = 1U << 3,
    // Translated before its English text changed: a bar down the cell's left
    // edge, beside whatever else it shows (it can be yellow, or fail a check).
    Outdated = 1U << 4,
    // Changed differently on both sides of a merge: a dashed line along the
    // cell's bottom edge, beside whatever else it shows.
    Conflicted = 1U << 5,
};
Q_DECLARE_FLAGS(CellStates, CellState)
Q_DECLARE_OPERATORS_FOR_FLAGS(CellStates)

}  // namespace torvel::ui
