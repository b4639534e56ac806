/*
 * Underlines the misspelt words of a document block by block, asking SpellChecking for them with
 * the current English text.
 */
#include "ui/spelling/SpellingHighlighter.h"

#include "ui/spelling/SpellChecking.h"
#include "ui/grid/CellPalette.h"

namespace torvel::ui {

SpellingHighlighter::SpellingHighlighter(SpellChecking& spelling, std::function<QString()> english,
                                         QTextDocument* document)
    : QSyntaxHighlighter(document), spelling_(spelling), english_(std::move(english)) {
    // Qt highlights a block again when its text changes; a new dictionary or an added word changes
    // no text, so the whole document is asked for again here.
    connect(&spelling_, &SpellChecking::changed, this, &QSyntaxHighlighter::rehighlight);
}

void SpellingHighlighter::highlightBlock(const QString& text) {
    QTextCharFormat misspelt;
    misspelt.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    misspelt.setUnderlineColor(CellPalette::standard().misspelling);
    for (const data::SpellingWord& word : spelling_.misspelt(text, english_()))
        setFormat(static_cast<int>(word.offset), static_cast<int>(word.length), misspelt);
}

}  // namespace torvel::ui
