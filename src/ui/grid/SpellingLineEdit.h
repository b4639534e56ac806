// The cell's editor: a line edit that underlines misspelt words as the
// user types and offers, on a right click on one, the word's suggestions
// above its usual menu. A suggestion replaces the word as typing would, so
// it reaches the cell and the undo history as any key does.
#pragma once

#include "data/spelling/SpellingWords.h"

#include <QLineEdit>

#include <functional>
#include <string>
#include <vector>

class QMenu;

namespace torvel::ui {

class SpellingLineEdit : public QLineEdit {
    Q_OBJECT
public:
    // The misspelt words of a text.
    using Misspelt = std::function<std::vector<data::SpellingWord>(const QString& text)>;
    // Fills a menu for a word; `replace` puts a text in its place.
    using WordMenu = std::function<void(QMenu& menu, const std::u16string& word,
                                        const std::function<void(const QString&)>& replace)>;

    explicit SpellingLineEdit(QWidget* parent = nullptr);
    void setSpelling(Misspelt misspelt, WordMenu wordMenu);

    // The x of the left edge of the character at `position`, in the
    // widget's coordinates, however far the text is scrolled.
    int xOf(int position) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void replaceWord(const data::SpellingWord& word, const QString& replacement);

    Misspelt misspelt_;
    WordMenu wordMenu_;
};

}  // namespace torvel::ui
