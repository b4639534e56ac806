#include "ui/grid/SpellingLineEdit.h"
#include "ui/common/TextConversion.h"

#include "ui/grid/SpellingUnderline.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <memory>

namespace torvel::ui {

SpellingLineEdit::SpellingLineEdit(QWidget* parent) : QLineEdit(parent) {}

void SpellingLineEdit::setSpelling(Misspelt misspelt, WordMenu wordMenu) {
    misspelt_ = std::move(misspelt);
    wordMenu_ = std::move(wordMenu);
    update();
}

// The line edit tells where its cursor is and nothing of how far it has
// scrolled its text; the cursor is the fixed point to measure from.
// cursorRect() is a few pixels wider than the cursor on both sides, with
// the cursor at its centre.
int SpellingLineEdit::xOf(int position) const {
    const QFontMetrics metrics(font());
    const QString shown = displayText();
    return cursorRect().center().x() + 1 + metrics.horizontalAdvance(shown.left(position)) -
           metrics.horizontalAdvance(shown.left(cursorPosition()));
}

void SpellingLineEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!misspelt_ || echoMode() != Normal) return;
    const std::vector<data::SpellingWord> words = misspelt_(text());
    if (words.empty()) return;
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    painter.setClipRect(area);
    const QFontMetrics metrics(font());
    // Where the line edit puts its baseline: the text centred in its area.
    const int baseline = area.top() + (area.height() - metrics.height() + 1) / 2 + metrics.ascent();
    for (const data::SpellingWord& word : words) {
        const int left = xOf(static_cast<int>(word.offset));
        const int right = xOf(static_cast<int>(word.offset + word.length)) - 1;
        drawMisspelling(painter, left, right, baseline + 1);
    }
}

void SpellingLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    const std::vector<data::SpellingWord> words =
        misspelt_ && wordMenu_ ? misspelt_(text()) : std::vector<data::SpellingWord>();
    // The menu key asks about the word at the text cursor, a click about the
    // word under the mouse.
    const int at = event->reason() == QContextMenuEvent::Keyboard ? cursorPosition() : cursorPositionAt(event->pos());
    const data::SpellingWord* word = data::wordAt(words, static_cast<std::size_t>(at));
    if (!word) {
        QLineEdit::contextMenuEvent(event);
        return;
    }
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    QMenu spelling;
    const data::SpellingWord chosen = *word;
    wordMenu_(spelling, chosen.word, [this, chosen](const QString& replacement) { replaceWord(chosen, replacement); });
    spelling.addSeparator();
    spelling.addActions(menu->actions());
    spelling.exec(event->globalPos());
}

void SpellingLineEdit::replaceWord(const data::SpellingWord& word, const QString& replacement) {
    const QString current = text();
    const QStringView span = QStringView(current).mid(static_cast<qsizetype>(word.offset),
                                                     static_cast<qsizetype>(word.length));
    setSelection(static_cast<int>(word.offset), static_cast<int>(word.length));
    insert(toQString(data::keepingAccessKey(utf16(span), utf16(replacement))));
}

}  // namespace torvel::ui
