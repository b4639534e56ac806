// The find bar under the grid: as the user types, it finds the rows whose
// identifier, English text or translation contains the text (letter case
// ignored) and hands the owner the row to go to; Enter and Shift+Enter go to
// the next and previous match, Esc closes it. It says where the current row
// stands among the matches ("3 of 41", "No match"). The matches are kept only
// while the bar is open, and follow every edit. Its Only Matches toggle asks
// the grid to show the matching rows alone; while the grid hides rows, the
// bar goes only to the matches it shows, and counts only those. The owner
// may narrow the matches to the translations, by letter case and whole
// words (while the replace row is open), so that F3 and the count reach
// what Replace would.
#pragma once

#include "data/find/Replace.h"
#include "data/find/Search.h"

#include <QWidget>

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QToolButton;

namespace torvel::data { class TranslationTable; }
namespace torvel::platform { class TextCodec; }

namespace torvel::ui {

class FindBar : public QWidget {
    Q_OBJECT
public:
    // The current table row (data::noRow for none), as the owner's grid has it.
    using CurrentRow = std::function<std::size_t()>;
    // Whether the owner's grid shows a table row.
    using RowShown = std::function<bool(std::size_t)>;
    // How the text is matched and where; letter case ignored, anywhere, in
    // every column by default.
    struct Scope {
        data::MatchOptions options;
        data::FindIn in = data::FindIn::AllColumns;
    };
    using Options = std::function<Scope()>;

    FindBar(const data::TranslationTable& table, const platform::TextCodec& codec, CurrentRow currentRow,
            QWidget* parent = nullptr);

    // Shows the bar with its text selected for typing over, and counts that
    // text's matches again.
    void open();
    // Go to the next or previous match, wrapping at the ends; a closed bar
    // opens first, and finds the text it had.
    void findNext();
    void findPrevious();

    // The codecs of the reference's cells and of the translations (the
    // codec given at construction until then).
    void setCodecs(const platform::TextCodec& reference, const platform::TextCodec& language);
    // The table was reloaded or replaced: the rows are looked at again.
    void tableChanged();
    // One row's cells changed.
    void rowEdited(std::size_t row);
    // The current row moved: the count says where it stands.
    void showPosition();
    // Esc: hides the bar and forgets its matches.
    void closeBar();
    // Matches to go to are only those the grid shows; all by default.
    void setRowShown(RowShown shown) { rowShown_ = std::move(shown); }
    void setMatchOptions(Options options) { options_ = std::move(options); }
    // The options changed: the matches are looked for again.
    void matchOptionsChanged();
    // Only Matches is checked and the bar is open with a text: the grid
    // shows matchingRows() alone.
    bool filtersRows() const;
    // The matching table rows, ascending.
    const std::vector<std::size_t>& matchingRows() const { return matches_.rows(); }

    // The text looked for; empty while the bar is closed.
    QString text() const;
    // Where a displayed text holds the text looked for, as [start, end)
    // pairs of UTF-16 positions; none while the bar is closed.
    std::vector<std::pair<int, int>> matchesIn(const QString& displayed) const;

signals:
    // The row (of the table) to make current and visible.
    void found(std::size_t row);
    // Esc: the bar has closed.
    void closed();
    // The text looked for changed, or the bar opened or closed: the cells
    // show other matches.
    void highlightsChanged();
    // The rows to show alone changed: other matches, the toggle, the bar
    // opened or closed.
    void rowFilterChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textEdited();
    void search();
    void goTo(std::optional<std::size_t> row);
    // From a match, the next (or previous) that the grid shows.
    std::optional<std::size_t> shownFrom(std::optional<std::size_t> row, bool forward) const;
    Scope scope() const;
    struct Position {
        std::size_t ordinal = 0;  // of the current row among the matches shown; 0 when it is none
        std::size_t count = 0;    // of the matches shown
    };
    Position shownPosition() const;

    const data::TranslationTable& table_;  // not owned
    const platform::TextCodec* codec_;          // the reference's
    const platform::TextCodec* languageCodec_;  // the translations'
    CurrentRow currentRow_;
    data::FindMatches matches_;
    std::optional<data::TextPattern> highlighted_;  // while open
    QLineEdit* text_ = nullptr;
    QLabel* count_ = nullptr;
    QToolButton* onlyMatches_ = nullptr;
    RowShown rowShown_;
    Options options_;
};

}  // namespace torvel::ui
