// The red wavy line under a misspelt word, drawn alike in the grid's cells
// and in the editors, in CellPalette's misspelling colour.
#pragma once

class QPainter;

namespace torvel::ui {

// From x `left` to `right`, its crests at `top` and its troughs 2 pixels below.
void drawMisspelling(QPainter& painter, int left, int right, int top);

}  // namespace torvel::ui
