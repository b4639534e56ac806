/*
 * Checks the list of rows that still need work, whole or narrowed by kind, and the stepping from
 * one such row to the next among the rows a filter shows. Both read the same table and
 * acceptances, so they have to agree: the large table is walked with nextToTranslate and the
 * result compared with what rowsToTranslate returns at once. Row numbers start at 1, since row 0
 * is the header.
 */
#include "data/progress/Acceptances.h"
#include "data/progress/Navigation.h"
#include "data/progress/RowsToTranslate.h"
#include "data/table/TranslationTable.h"

#include "EntryTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace torvel::data;

namespace {

using torvel::test::Entry;
using torvel::test::tableOf;
using Rows = std::vector<std::size_t>;

const std::vector<Entry> mixed = {
    {"A", "Open", "Ouvrir"},  // 1 translated
    {"B", "Save", ""},        // 2 missing (red)
    {"", "Blank line", ""},   // 3 blank: nothing to do
    {"C", "Copy", "Copy"},    // 4 unchanged (yellow)
    {"D", "Name:", "Nom"},    // 5 fails a check (orange)
    {"E", "Close", "Fermer"}, // 6 translated
    {"", "", ""},             // 7 an empty reference line: yellow
};

TEST(RowsToTranslate, AreTheRedYellowAndFailingRowsLessTheAccepted) {
    TranslationTable table = tableOf(mixed);
    Acceptances acceptances;
    EXPECT_EQ(rowsToTranslate(table, acceptances), (Rows{2, 4, 5, 7}));
    ASSERT_TRUE(acceptances.accept(table, 4));
    ASSERT_TRUE(acceptances.accept(table, 5));
    EXPECT_EQ(rowsToTranslate(table, acceptances), (Rows{2, 7}));
    // An acceptance lapses when the texts change.
    table.setCell(TranslationColumn, 5, "Nom ");
    EXPECT_EQ(rowsToTranslate(table, acceptances), (Rows{2, 5, 7}));
    EXPECT_EQ(rowsToTranslate(tableOf({}), acceptances), Rows{});
}

TEST(RowsToTranslate, NarrowedToTheKindsAskedFor) {
    struct Case {
        const char* name;
        WorkKinds kinds;
        Rows expected;
    };
    // The three flags stand for missing, unchanged and failing a check, in that order. Empty
    // braces leave the defaults, which ask for every kind, unlike three times false, which asks
    // for none.
    const Case cases[] = {
        {"every kind", {}, {2, 4, 5, 7}},
        {"missing only", {true, false, false}, {2}},
        {"unchanged only", {false, true, false}, {4, 7}},
        {"failing a check only", {false, false, true}, {5}},
        {"missing and failing", {true, false, true}, {2, 5}},
        {"no kind", {false, false, false}, {}},
    };
    const TranslationTable table = tableOf(mixed);
    Acceptances acceptances;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rowsToTranslate(table, acceptances, c.kinds), c.expected);
    }
    // An accepted row is no work of any kind.
    TranslationTable accepted = tableOf(mixed);
    ASSERT_TRUE(acceptances.accept(accepted, 5));
    EXPECT_EQ(rowsToTranslate(accepted, acceptances, {false, false, true}), Rows{});
}

// A table large enough to be read on several threads gives the rows Ctrl+J
// visits one after another, in order, none lost or doubled where the blocks
// meet.
TEST(RowsToTranslate, AgreeWithCtrlJOverATableReadOnSeveralThreads) {
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < 450'001; ++i) {
        const std::string n = std::to_string(i);
        // Every seventh and every fifth entry is missing, and the rest go by the remainder of 5:
        // entry 6 lacks the colon of its English and fails a check, entry 2 is unchanged, entry 3
        // is translated.
        switch (i % 7 == 0 ? 0 : i % 5) {
        case 0: entries.push_back({"M" + n, "Text " + n, ""}); break;
        case 1: entries.push_back({"M" + n, "Text " + n + ":", "Texte " + n}); break;
        case 2: entries.push_back({"M" + n, "Same", "Same"}); break;
        default: entries.push_back({"M" + n, "Text " + n, "Texte " + n}); break;
        }
    }
    TranslationTable table = tableOf(entries);
    Acceptances acceptances;
    // Entry 2 sits in row 3 and is unchanged. Accepting rows from there in steps of 1000 makes
    // both ways of finding rows honour acceptances across the table.
    for (std::size_t row = 3; row < table.rowCount(); row += 1000) acceptances.accept(table, row);

    Rows visited;
    // The search wraps, so the walk ends once a row is not greater than the last one visited;
    // without that test it would go round forever. It starts at the header, so row 1 can be found
    // as well.
    for (auto row = nextToTranslate(table, 0, acceptances); row && (visited.empty() || *row > visited.back());
         row = nextToTranslate(table, *row, acceptances))
        visited.push_back(*row);
    // Keeps the comparison below from passing on two lists that are nearly empty.
    ASSERT_GT(visited.size(), 100'000u);
    EXPECT_EQ(rowsToTranslate(table, acceptances), visited);
}

TEST(RowsToTranslate, RowsInBothAreTheIntersection) {
    // Both lists are in ascending order, and so is the result.
    EXPECT_EQ(rowsInBoth({1, 3, 5, 8}, {2, 3, 4, 8, 9}), (Rows{3, 8}));
    EXPECT_EQ(rowsInBoth({1, 2}, {}), Rows{});
    EXPECT_EQ(rowsInBoth({}, {1}), Rows{});
}

// Ctrl+J among the rows a filter shows: row 6 is done but still shown, row
// 4 needs work but is hidden.
TEST(NextToTranslateAmongShownRows, VisitsOnlyShownRowsThatNeedWorkAndWraps) {
    const TranslationTable table = tableOf(mixed);
    const Rows shown = {2, 5, 6, 7};
    struct Step {
        std::size_t from, next, previous;
    };
    // The start need not be a shown row: from the hidden 4 the search goes on to 5, or back to 2.
    // From 5 it passes the finished row 6 and stops at 7.
    const Step steps[] = {
        {0, 2, 7}, {1, 2, 7}, {2, 5, 7}, {3, 5, 2}, {4, 5, 2},
        {5, 7, 2}, {6, 7, 5}, {7, 2, 5}, {99, 2, 7},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("from row " + std::to_string(s.from));
        EXPECT_EQ(nextToTranslate(table, shown, s.from, Acceptances()), s.next);
        EXPECT_EQ(previousToTranslate(table, shown, s.from, Acceptances()), s.previous);
    }
}

TEST(NextToTranslateAmongShownRows, TheOnlyRowLeftIsFoundFromItselfAndNoneWhenNothingIsLeft) {
    const TranslationTable table = tableOf(mixed);
    for (std::size_t from : {1, 2, 6}) {
        SCOPED_TRACE(from);
        EXPECT_EQ(nextToTranslate(table, Rows{1, 2, 6}, from, Acceptances()), 2u);
        EXPECT_EQ(previousToTranslate(table, Rows{1, 2, 6}, from, Acceptances()), 2u);
    }
    // Rows 1 and 6 are translated and row 3 is blank, so the missing row 2 is not offered while
    // hidden.
    EXPECT_EQ(nextToTranslate(table, Rows{1, 3, 6}, 1, Acceptances()), std::nullopt);
    EXPECT_EQ(previousToTranslate(table, Rows{}, 1, Acceptances()), std::nullopt);
}

}  // namespace
