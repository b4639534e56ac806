// The red wavy line under a misspelt word, drawn alike in the grid's cells
// and in the editors.
#pragma once

#include <QColor>

class QPainter;

namespace torvel::ui {

inline const QColor misspellingColor(255, 0, 0);

// From x `left` to `right`, its crests at `top` and its troughs 2 pixels below.
void drawMisspelling(QPainter& painter, int left, int right, int top);

}  // namespace torvel::ui
