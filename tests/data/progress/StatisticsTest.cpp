/*
 * Checks how one row is classed from its identifier, English and translation, and that the figures
 * of a table add up those classes. The small table is compared with numbers counted by hand, the
 * large one with a total built row by row from classify, so that test relies on classify being
 * right.
 */
#include "data/progress/Statistics.h"
#include "data/table/TranslationTable.h"

#include <gtest/gtest.h>

#include <string>

using namespace torvel::data;

namespace {

TEST(Classify, FollowsTheMarksOfTheGrid) {
    struct Case {
        const char *identifier, *english, *translation;
        CellState expected;
    };
    // The identifier decides when the translation is empty: with one the row is missing, even if
    // the English is empty too; without one it is blank, or unchanged when both texts are empty.
    const Case cases[] = {
        {"A", "Open", "Ouvrir", CellState::Translated},
        {"A", "Open", "", CellState::Missing},
        {"A", "", "", CellState::Missing},  // red wins over yellow
        {"A", "Open", "Open", CellState::Unchanged},
        {"A", "Open", "open", CellState::Translated},  // letter case counts
        {"", "blank line", "", CellState::Blank},
        {"", "", "", CellState::Unchanged},
        {"A", "Open", " ", CellState::Translated},
        {"A", " ", " ", CellState::Unchanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.identifier) + "|" + c.english + "|" + c.translation);
        EXPECT_EQ(classify(c.identifier, c.english, c.translation), c.expected);
    }
}

TEST(CountStatistics, CountsEveryEntryRowButTheHeader) {
    TranslationTable table;
    table.setRowCount(5);
    table.setCell(IdentColumn, 0, "Ident");  // header row: never counted
    // The last row has no identifier, so it counts as an entry but in none of the three figures
    // below.
    const char* rows[][3] = {{"A", "a", "x"}, {"B", "b", ""}, {"C", "c", "c"}, {"", "d", ""}};
    for (std::size_t r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) table.setCell(c, r + 1, rows[r][c]);
    Statistics s = countStatistics(table);
    EXPECT_EQ(s.entries, 4u);
    EXPECT_EQ(s.translated, 1u);
    EXPECT_EQ(s.missing, 1u);
    EXPECT_EQ(s.unchanged, 1u);
    // A row that changes class is taken out with -1 and added to its new class.
    s.add(CellState::Missing, -1);
    s.add(CellState::Translated);
    EXPECT_EQ(s.missing, 0u);
    EXPECT_EQ(s.translated, 2u);
}

// A large table is counted block by block on every core: the same figures as
// row by row, with a block edge falling on every kind of row and the rows
// hidden by a shrink left out.
TEST(CountStatistics, ALargeTableCountsAsRowByRow) {
    constexpr std::size_t rows = 700'001;
    TranslationTable table;
    table.setRowCount(rows + 10);
    Statistics expected;
    for (std::size_t row = 1; row < rows + 10; ++row) {
        const std::string id = row % 11 == 0 ? "" : "ID" + std::to_string(row);
        const std::string english = "text " + std::to_string(row % 7);
        const std::string translation = row % 3 == 0 ? "" : row % 3 == 1 ? english : "texte";
        table.setCell(IdentColumn, row, id);
        table.setCell(EnglishColumn, row, english);
        table.setCell(TranslationColumn, row, translation);
        // The ten rows past the final count are filled like the others but left out of the
        // expected figures, so counting them by mistake would show.
        if (row >= rows) continue;
        ++expected.entries;
        expected.add(classify(id, english, translation));
    }
    table.setRowCount(rows);
    EXPECT_EQ(countStatistics(table), expected);
}

}  // namespace
