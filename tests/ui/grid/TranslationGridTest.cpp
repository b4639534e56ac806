// The grid owns the current row: it answers it as a row of the table, goes to
// a table row for every jump, and keeps it by its place in the table when
// another table is read, before the find bar and the filter look at it.
#include "WindowFixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>

#include <functional>

using namespace torvel::test;

namespace {

// Forty entries ID0 … ID39, more than the window shows. French translates
// the even ones and leaves the odd ones missing; German translates all but
// ID31 and ID35. Entry IDk is table row k + 1.
class TranslationGrid : public WindowTest {
protected:
    void SetUp() override {
        std::string english = "\n", french = "\n", german = "\n";
        for (int k = 0; k < 40; ++k) {
            const std::string id = "ID" + std::to_string(k);
            english += id + " Text " + std::to_string(k) + "\n";
            if (k % 2 == 0) french += id + " Texte " + std::to_string(k) + "\n";
            if (k != 31 && k != 35) german += id + " Wort " + std::to_string(k) + "\n";
        }
        folder.write("German.txt", german);
        startInFrench(english, french);
    }
    QString currentIdentifier() const { return current().isValid() ? cell(current().row(), 0) : QString(); }
    void clickRow(const QString& identifier) {
        for (int row = 0; row < model()->rowCount(); ++row)
            if (cell(row, 0) == identifier) return click(row, 2);
        FAIL() << "row " << identifier.toStdString() << " is not shown";
    }
    void onlyToTranslate() { action("OnlyToTranslate1")->trigger(); }
    void onlyMatches(const QString& text) {
        action("Find1")->trigger();
        form->findChild<QLineEdit*>(QStringLiteral("findText"))->setText(text);
        form->findChild<QToolButton*>(QStringLiteral("onlyMatches"))->setChecked(true);
        QApplication::processEvents();
    }
};

TEST_F(TranslationGrid, AnswersTheCurrentTableRowWhateverTheFilterShows) {
    click(5, 2);
    EXPECT_EQ(grid()->currentRow(), 6u);

    onlyToTranslate();  // ID1, ID3, ID5 …: model row 2 is ID5
    ASSERT_EQ(cell(2, 0), "ID5");
    click(1, 2);
    EXPECT_EQ(grid()->currentRow(), 4u);
    click(2, 2);
    EXPECT_EQ(grid()->currentRow(), 6u);

    grid()->setCurrentIndex({});
    EXPECT_EQ(grid()->currentRow(), 0u) << "no current cell is the header row";
}

// A jump leaves the identifier and English columns where the user scrolled
// them, and a row the filter hides comes into view to be the jump's end.
TEST_F(TranslationGrid, GoesToATableRowRevealingItAndScrollingOnlyUpOrDown) {
    onlyToTranslate();
    grid()->horizontalHeader()->resizeSection(1, 3000);
    QApplication::processEvents();
    QScrollBar* across = grid()->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    across->setValue(across->maximum() / 2);
    const int scrolled = across->value();
    const int shown = model()->rowCount();

    const struct {
        const char* name;
        std::size_t row;
        const char* identifier;
        int added;  // rows the grid shows more afterwards
    } cases[] = {
        {"a shown row", 32, "ID31", 0},
        {"a row the filter hides", 35, "ID34", 1},
        {"a hidden row back at the top", 1, "ID0", 1},
    };
    int added = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid()->goToRow(c.row);
        added += c.added;
        EXPECT_EQ(grid()->currentRow(), c.row);
        EXPECT_EQ(currentIdentifier(), QString::fromLatin1(c.identifier));
        EXPECT_EQ(selection(), std::to_string(current().row()) + ",2");
        EXPECT_EQ(model()->rowCount(), shown + added);
        EXPECT_EQ(across->value(), scrolled);
        const QRect cellRect = grid()->visualRect(current());
        EXPECT_GE(cellRect.top(), 0);
        EXPECT_LE(cellRect.bottom(), grid()->viewport()->height());
    }
}

// The filter chooses among the rows of the new table from the row kept, and
// with the find bar's matches in the new table: both run after the grid has
// put its row back, and the filter after the find bar.
TEST_F(TranslationGrid, AnotherTableKeepsTheCurrentRowByItsPlaceInTheTable) {
    const struct {
        const char* name;
        std::function<void()> filter;
        const char* clicked;  // none: the filter leaves no row to click
        const char* language;
        const char* expected;
    } cases[] = {
        {"another language", [] {}, "ID30", "German", "ID30"},
        {"the same language again", [] {}, "ID30", "French", "ID30"},
        {"only entries to translate, the row still one", [this] { onlyToTranslate(); }, "ID31", "German", "ID31"},
        {"only entries to translate, the row done in the new table", [this] { onlyToTranslate(); }, "ID33",
         "German", "ID35"},
        {"only matches, of a text the new table alone holds", [this] { onlyMatches(QStringLiteral("Wort")); },
         nullptr, "German", "ID0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form.reset();
        messages = {};
        start();
        chooseLanguage("French");
        c.filter();
        if (c.clicked) clickRow(c.clicked);
        else ASSERT_EQ(model()->rowCount(), 0);

        chooseLanguage(c.language);
        const QString expected = QString::fromLatin1(c.expected);
        EXPECT_EQ(currentIdentifier(), expected);
        EXPECT_EQ(grid()->currentRow(), expected.mid(2).toULong() + 1);
    }
}

}  // namespace
