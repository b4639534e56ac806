/*
 * Strokes a one-pixel zigzag between two x positions, leaving the caller's painter settings as
 * they were.
 */
#include "ui/grid/SpellingUnderline.h"

#include "ui/grid/CellPalette.h"

#include <QPainter>
#include <QPolygon>

namespace torvel::ui {

void drawMisspelling(QPainter& painter, int left, int right, int top) {
    constexpr int halfWave = 2;
    QPolygon wave;
    // Left 10 and right 15 give x 10, 12, 14 at top, top + 2, top: the wave can end a pixel short.
    for (int x = left, step = 0; x <= right; x += halfWave, ++step) wave << QPoint(x, top + (step % 2) * halfWave);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(CellPalette::standard().misspelling, 1));
    painter.drawPolyline(wave);
    painter.restore();
}

}  // namespace torvel::ui
