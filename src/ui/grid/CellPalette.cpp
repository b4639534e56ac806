/*
 * Picks colours by a cell's states and by how well two colours contrast. background() settles what
 * lies behind the text, and text() judges the view's own text colour against that same result; the
 * marks and diff words choose between a dark and a pale shade instead. Both kinds of choice rest
 * on contrast(), which compares luminance alone and ignores alpha.
 */
#include "ui/grid/CellPalette.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace torvel::ui {

namespace {

// Names the states that replace the cell's background, so it must agree with background():
// otherwise text() would start from the wrong one of the view's text colours.
bool hasMark(CellStates states) {
    return states.testAnyFlags(CellState::Missing | CellState::Unchanged);
}

// sRGB's relative luminance, 0 for black to 1 for white.
double luminance(const QColor& colour) {
    auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

}  // namespace

QColor CellPalette::background(CellStates states, bool selected, const QPalette& view) const {
    // Missing wins over Unchanged, and either wins over the selection.
    if (states.testFlag(CellState::Missing)) return missing;
    if (states.testFlag(CellState::Unchanged)) return unchanged;
    return view.color(QPalette::Active, selected ? QPalette::Highlight : QPalette::Base);
}

// The desktop's colour where it reads on the cell; where it does not (the
// white text of a dark palette on yellow, a highlight too pale for its
// text), black or white, whichever reads better.
QColor CellPalette::text(CellStates states, bool selected, const QPalette& view) const {
    const QColor own =
        view.color(QPalette::Active, selected && !hasMark(states) ? QPalette::HighlightedText : QPalette::Text);
    return readableText(own, background(states, selected, view));
}

QColor CellPalette::readableText(const QColor& preferred, const QColor& background) {
    // White on the red mark reaches only about 4.0, below the minimum, so black is taken, at about
    // 5.3.
    if (contrast(preferred, background) >= minimumTextContrast) return preferred;
    return readableOn(background, Qt::black, Qt::white);
}

QColor CellPalette::outdatedMark(const QColor& cellBackground) const {
    return readableOn(cellBackground, outdated, outdatedOnDark);
}

QColor CellPalette::conflictMark(const QColor& cellBackground) const {
    return readableOn(cellBackground, conflict, conflictOnDark);
}

// A label draws on the window's colour.
QColor CellPalette::deletedWords(const QPalette& pane) const {
    return readableOn(pane.color(QPalette::Active, QPalette::Window), diffDeleted, diffDeletedOnDark);
}

QColor CellPalette::insertedWords(const QPalette& pane) const {
    return readableOn(pane.color(QPalette::Active, QPalette::Window), diffInserted, diffInsertedOnDark);
}

double CellPalette::contrast(const QColor& first, const QColor& second) {
    const double one = luminance(first);
    const double other = luminance(second);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps the divisor above zero: black and white give 1.05 / 0.05 = 21.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor CellPalette::readableOn(const QColor& background, const QColor& onLight, const QColor& onDark) {
    // The better shade is taken even if its contrast is low; a tie goes to `onLight`.
    return contrast(background, onLight) >= contrast(background, onDark) ? onLight : onDark;
}

QColor CellPalette::hint(const QPalette& header) const {
    QColor colour = header.color(QPalette::ButtonText);
    colour.setAlpha(128);
    return colour;
}

const CellPalette& CellPalette::standard() {
    // Made on the first call and kept until the program ends, so the reference stays valid.
    static const CellPalette palette;
    return palette;
}

}  // namespace torvel::ui
