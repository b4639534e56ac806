// Every colour the grid paints a cell with, in one place: the marks of a
// cell's states, the find bar's matches, the word diff of an outdated
// entry's English text (which the details pane shows), the misspelling underline (the
// editors draw theirs in it too, so a misspelt word looks alike in both),
// the hint over an empty column's header, and which of the view's own
// colours (base, highlight, text) a cell takes.
#pragma once

#include "ui/grid/CellState.h"

#include <QColor>

class QPalette;

namespace torvel::ui {

struct CellPalette {
    QColor missing{255, 0, 0};
    QColor unchanged{255, 255, 0};
    QColor failedCheck{255, 140, 0};
    QColor accepted{0, 150, 0};
    // Light cyan reads on white, on the red and yellow marks and on the selection.
    QColor findMatch{128, 255, 255};
    QColor misspelling{255, 0, 0};
    // The bar of an outdated entry, and the diff's deleted and inserted
    // words: each a dark shade for light backgrounds and a pale one for
    // dark backgrounds (a dark desktop palette, the selection), so that it
    // reads on either.
    QColor outdated{90, 0, 130};
    QColor outdatedOnDark{220, 150, 255};
    // The dashes of an entry a merge left in conflict.
    QColor conflict{0, 80, 170};
    QColor conflictOnDark{225, 245, 255};
    QColor diffDeleted{170, 0, 0};
    QColor diffDeletedOnDark{255, 130, 130};
    QColor diffInserted{0, 110, 0};
    QColor diffInsertedOnDark{120, 220, 120};

    // A red or yellow mark, else the view's highlight on a selected cell and
    // its base on another. The view's colours are the active ones, so the
    // selection keeps them while the window is not the active one.
    QColor background(CellStates states, bool selected, const QPalette& view) const;
    // The view's text colour, or its highlighted-text colour on a selected
    // cell without a red or yellow mark: that colour (white) cannot be read
    // on a mark. Either gives way to black or white where it would read at
    // less than minimumTextContrast on the cell's background.
    QColor text(CellStates states, bool selected, const QPalette& view) const;
    // The outdated bar's colour on a cell of this background (see background()).
    QColor outdatedMark(const QColor& cellBackground) const;
    // The conflict's dashes on a cell of this background.
    QColor conflictMark(const QColor& cellBackground) const;
    // The diff's colours on a pane of this palette.
    QColor deletedWords(const QPalette& pane) const;
    QColor insertedWords(const QPalette& pane) const;
    // The header's text colour, faded: a hint, never a text of the file.
    QColor hint(const QPalette& header) const;

    // The least contrast of a text with what is behind it, as accessibility
    // guidelines ask of normal text.
    static constexpr double minimumTextContrast = 4.5;
    // `preferred` where it reads at minimumTextContrast on `background`,
    // else black or white, whichever reads better.
    static QColor readableText(const QColor& preferred, const QColor& background);
    // The contrast ratio of two colours, 1 (the same lightness) to 21 (black
    // on white), as accessibility guidelines measure it.
    static double contrast(const QColor& first, const QColor& second);
    // Whichever of the two reads better on `background`.
    static QColor readableOn(const QColor& background, const QColor& onLight, const QColor& onDark);

    // The palette the grid and the editors paint with.
    static const CellPalette& standard();
};

}  // namespace torvel::ui
