/*
 * Lets the plain-text editor paint itself, then draws symbols over its blanks, leaving the
 * document itself unchanged. Each paint reads the raw text, has marks() pick positions in it, and
 * maps every position to its place in the laid-out lines, so no list of marks is kept that an edit
 * could make stale. Text set through showText() takes the same path at the next paint.
 */
#include "ui/panes/VisibleSpaceEdit.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace torvel::ui {

namespace {

constexpr QChar narrowNoBreakSpace(0x202F);
constexpr int visibleLines = 4;
constexpr int markAlpha = 110;  // of 255: seen, but not read as text

bool isNoBreakSpace(QChar c) {
    return c == QChar::Nbsp || c == narrowNoBreakSpace;
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || isNoBreakSpace(c);
}

QChar symbolFor(QChar c) {
    if (c == u'\t') return QChar(0x2192);
    if (isNoBreakSpace(c)) return QChar(0x00B0);
    return QChar(0x00B7);
}

}  // namespace

VisibleSpaceEdit::VisibleSpaceEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

// "  a b\t" marks 0, 1 and 5: the space between the words is only a space.
std::vector<VisibleSpaceEdit::Mark> VisibleSpaceEdit::marks(const QString& text) {
    const qsizetype size = text.size();
    qsizetype leading = 0;
    while (leading < size && isBlank(text[leading])) ++leading;
    // Stopping at `leading` keeps the two runs from overlapping: for a text of three spaces both
    // values end at 3, and each space is marked once, as a leading one.
    qsizetype trailing = size;
    while (trailing > leading && isBlank(text[trailing - 1])) --trailing;
    std::vector<Mark> found;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        const bool atAnEdge = i < leading || i >= trailing;
        if ((atAnEdge && isBlank(c)) || c == u'\t' || isNoBreakSpace(c)) found.push_back({i, symbolFor(c)});
    }
    return found;
}

QString VisibleSpaceEdit::text() const {
    // Raw text has one character per document position, with U+2029 between blocks, so an index
    // into it serves as a cursor or block position as it is.
    return document()->toRawText();
}

void VisibleSpaceEdit::showText(const QString& text) {
    // setPlainText() resets the undo history and the selection, so an equal text must not get that
    // far.
    if (text == this->text()) return;
    const int position = textCursor().position();
    setPlainText(text);
    QTextCursor cursor = textCursor();
    // A cursor refuses a position past the end: from 12, in a new text of 5 characters, it goes to
    // 5.
    cursor.setPosition(std::min(position, static_cast<int>(text.size())));
    setTextCursor(cursor);
}

QSize VisibleSpaceEdit::sizeHint() const {
    const QSize base = QPlainTextEdit::sizeHint();
    const int margins = 2 * (frameWidth() + static_cast<int>(document()->documentMargin()));
    return {base.width(), fontMetrics().lineSpacing() * visibleLines + margins};
}

void VisibleSpaceEdit::paintEvent(QPaintEvent* event) {
    // The base class paints first, so the symbols lie on top of its text and background.
    QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport());
    QColor faint = palette().color(QPalette::Text);
    faint.setAlpha(markAlpha);
    painter.setPen(faint);
    for (const Mark& mark : marks(text())) paintMark(painter, mark, event->rect());
}

// The symbol is centred in the advance of the character it stands for; a
// space that hangs past the end of a wrapped line has no advance, and gets
// that of a space.
void VisibleSpaceEdit::paintMark(QPainter& painter, const Mark& mark, const QRect& area) {
    const QTextBlock block = document()->findBlock(static_cast<int>(mark.position));
    if (!block.isValid() || !block.isVisible() || !block.layout()) return;
    // Layout positions count from the start of the block, mark positions from the start of the
    // document.
    const int inBlock = static_cast<int>(mark.position) - block.position();
    const QTextLine line = block.layout()->lineForTextPosition(inBlock);
    if (!line.isValid()) return;
    const QPointF origin = blockBoundingGeometry(block).translated(contentOffset()).topLeft();
    const qreal left = line.cursorToX(inBlock);
    qreal right = line.cursorToX(inBlock + 1);
    if (right <= left) right = left + fontMetrics().horizontalAdvance(u' ');
    const QRectF place(origin.x() + left, origin.y() + line.y(), right - left, line.height());
    if (!place.intersects(area)) return;
    painter.drawText(place, Qt::AlignCenter, QString(mark.symbol));
}

}  // namespace torvel::ui
