/*
 * Ties the spell checker to the translation grid. The constructor gives the delegate callbacks
 * that check a cell's text as it is painted or edited, and routes right clicks to showWordMenu(),
 * whose chosen suggestion ends in replace(). Every check passes the row's English text along with
 * the translation. The callbacks hold this object by pointer, so the delegate must not call them
 * once it is gone.
 */
#include "ui/spelling/GridSpelling.h"
#include "ui/common/TextConversion.h"

#include "data/table/TranslationTable.h"
#include "data/Workspace.h"
#include "ui/grid/GridDelegate.h"
#include "ui/spelling/SpellChecking.h"
#include "ui/grid/SpellingLineEdit.h"
#include "ui/grid/TranslationGrid.h"
#include "ui/grid/TranslationModel.h"
#include "ui/undo/UndoHistory.h"

#include <QMenu>

namespace torvel::ui {

namespace {

// The character whose glyph lies under `x` pixels into the text.
int characterAt(const QFontMetrics& metrics, const QString& text, int x) {
    // Whole prefixes are measured, not single characters, so kerning counts. With prefixes 6, 12
    // and 18 pixels wide, an `x` of 13 gives character 2; an `x` past the last glyph gives the
    // text's size, which is no character.
    for (int i = 0; i < text.size(); ++i)
        if (metrics.horizontalAdvance(text.left(i + 1)) > x) return i;
    return static_cast<int>(text.size());
}

}  // namespace

GridSpelling::GridSpelling(SpellChecking& spelling, TranslationGrid& grid, GridDelegate& delegate,
                           TranslationModel& model, UndoHistory& history, data::Workspace& workspace,
                           QObject* parent)
    : QObject(parent), spelling_(spelling), grid_(grid), model_(model), history_(history), workspace_(workspace) {
    delegate.setMisspellings([this](const QModelIndex& index, const QString& text) {
        std::vector<std::pair<int, int>> ranges;
        if (index.column() != data::TranslationColumn) return ranges;
        // A range is a start and an end just past the word: offset 4 and length 3 give (4, 7).
        for (const data::SpellingWord& word : spelling_.misspelt(text, english(index.row())))
            ranges.emplace_back(static_cast<int>(word.offset), static_cast<int>(word.offset + word.length));
        return ranges;
    });
    delegate.setEditorSetup([this](SpellingLineEdit& editor, const QModelIndex& index) {
        // The row is copied because a QModelIndex is not meant to be kept; the editor's checks
        // stay with the row number it was opened on.
        const int row = index.row();
        editor.setSpelling(
            [this, row](const QString& text) { return spelling_.misspelt(text, english(row)); },
            [this](QMenu& menu, const std::u16string& word, const std::function<void(const QString&)>& replace) {
                spelling_.addWordActions(menu, word, replace);
            });
        // With the editor as receiver, the connection ends when the editor is destroyed.
        connect(&spelling_, &SpellChecking::changed, &editor, qOverload<>(&QWidget::update));
    });
    grid_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&grid_, &QWidget::customContextMenuRequested, this, &GridSpelling::showWordMenu);
    connect(&spelling_, &SpellChecking::changed, grid_.viewport(), qOverload<>(&QWidget::update));
}

// What a cell shows of it: words the English text holds only past that are
// not left out, a price of painting a text of megabytes at the cost of a page.
QString GridSpelling::english(int modelRow) const {
    return model_.shownText(data::EnglishColumn, model_.tableRow(modelRow));
}

void GridSpelling::showWordMenu(const QPoint& position) {
    const QModelIndex index = grid_.indexAt(position);
    if (!index.isValid() || index.column() != data::TranslationColumn) return;
    const QString text = index.data(Qt::DisplayRole).toString();
    // From viewport to cell to text: a click at 250 in a cell starting at 200 with an indent of 4
    // gives 46.
    const int x = position.x() - grid_.visualRect(index).left() -
                  GridDelegate::textIndent(CellStates::fromInt(index.data(TranslationModel::CellStateRole).toInt()));
    const auto words = spelling_.misspelt(text, english(index.row()));
    const auto at = static_cast<std::size_t>(characterAt(QFontMetrics(grid_.font()), text, x));
    const data::SpellingWord* word = data::wordAt(words, at);
    // The end of a word is not part of it: for offset 4 and length 3, a click on character 7 opens
    // no menu.
    if (!word || at == word->offset + word->length) return;
    QMenu menu(&grid_);
    const int row = index.row();
    const auto offset = static_cast<int>(word->offset);
    const auto length = static_cast<int>(word->length);
    // The offsets were measured in the displayed text, but replace() cuts model_.text(), so the
    // two must agree up to the end of the word.
    spelling_.addWordActions(menu, word->word, [this, row, offset, length](const QString& replacement) {
        replace(row, offset, length, replacement);
    });
    menu.exec(grid_.viewport()->mapToGlobal(position));
}

// The text as the language file's encoding writes it, as one step; a
// suggestion that encoding cannot hold is refused as a typed one is.
void GridSpelling::replace(int modelRow, int offset, int length, const QString& replacement) {
    QString text = model_.text(data::TranslationColumn, model_.tableRow(modelRow));
    const std::u16string marked = data::keepingAccessKey(utf16(QStringView(text).mid(offset, length)), utf16(replacement));
    text.replace(offset, length, toQString(marked));
    // The whole text is encoded, not just the new word, because the history takes the row's
    // complete bytes.
    const auto encoded = workspace_.languageFile().encoding.textCodec().tryEncode(utf16(text));
    if (!encoded.ok()) {
        model_.setData(model_.index(modelRow, data::TranslationColumn), text);
        return;
    }
    // The history and model_.text() take table rows, while model_.index() above takes a model row;
    // mixing them up would change another entry.
    const std::size_t row = model_.tableRow(modelRow);
    history_.apply(tr("Spelling Correction in %1").arg(model_.text(data::IdentColumn, row)),
                   {{row, encoded.bytes}});
}

}  // namespace torvel::ui
