#include "ui/grid/CellPalette.h"

#include <QPalette>

namespace torvel::ui {

namespace {

bool hasMark(CellStates states) {
    return states.testAnyFlags(CellState::Missing | CellState::Unchanged);
}

}  // namespace

QColor CellPalette::background(CellStates states, bool selected, const QPalette& view) const {
    if (states.testFlag(CellState::Missing)) return missing;
    if (states.testFlag(CellState::Unchanged)) return unchanged;
    return view.color(QPalette::Active, selected ? QPalette::Highlight : QPalette::Base);
}

QColor CellPalette::text(CellStates states, bool selected, const QPalette& view) const {
    return view.color(QPalette::Active, selected && !hasMark(states) ? QPalette::HighlightedText : QPalette::Text);
}

QColor CellPalette::hint(const QPalette& header) const {
    QColor colour = header.color(QPalette::ButtonText);
    colour.setAlpha(128);
    return colour;
}

const CellPalette& CellPalette::standard() {
    static const CellPalette palette;
    return palette;
}

}  // namespace torvel::ui
