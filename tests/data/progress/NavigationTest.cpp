/*
 * Checks that the search for the next or previous row needing work stops at missing, unchanged and
 * check-failing rows, wraps at both ends and gives nullopt when none is left. The tests build
 * tables with tableOf, which numbers entries from 1 under a header at row 0, and then search from
 * chosen rows.
 */
#include "data/progress/Navigation.h"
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

const std::vector<Entry> mixed = {
    {"A", "Open", "Ouvrir"},        // 1 translated
    {"B", "Save", ""},              // 2 missing (red)
    {"", "Blank line", ""},         // 3 blank: no mark
    {"C", "Copy", "Copy"},          // 4 unchanged (yellow)
    {"D", "Name:", "Nom"},          // 5 fails a check
    {"E", "Close", "Fermer"},       // 6 translated
    {"", "", ""},                   // 7 an empty reference line: yellow
};

TEST(NextToTranslate, StopsAtRedYellowAndFailedRowsWrappingAround) {
    TranslationTable table = tableOf(mixed);
    struct Step {
        std::size_t from, next, previous;
    };
    // From 5 the search passes the translated row 6 and stops at 7; from 7 it wraps to 2. A start
    // beyond the table, 99, gives the first such row forwards and the last one backwards.
    const Step steps[] = {
        {0, 2, 7}, {1, 2, 7}, {2, 4, 7}, {3, 4, 2}, {4, 5, 2},
        {5, 7, 4}, {6, 7, 5}, {7, 2, 5}, {99, 2, 7},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("from row " + std::to_string(s.from));
        EXPECT_EQ(nextToTranslate(table, s.from), s.next);
        EXPECT_EQ(previousToTranslate(table, s.from), s.previous);
    }
}

// The starting row is looked at too, but last: from row 2 the search goes all the way round and
// comes back to 2.
TEST(NextToTranslate, TheOnlyRowLeftIsFoundFromItself) {
    TranslationTable table = tableOf({{"A", "Open", "Ouvrir"}, {"B", "Save", ""}, {"C", "Close", "Fermer"}});
    for (std::size_t from : {1, 2, 3}) {
        EXPECT_EQ(nextToTranslate(table, from), 2u);
        EXPECT_EQ(previousToTranslate(table, from), 2u);
    }
}

TEST(NextToTranslate, NothingLeft) {
    TranslationTable done = tableOf({{"A", "Open", "Ouvrir"}, {"", "Blank line", ""}, {"C", "Name:", "Nom :"}});
    done.setCell(TranslationColumn, 0, "");  // the header row is never an entry
    EXPECT_EQ(nextToTranslate(done, 1), std::nullopt);
    EXPECT_EQ(previousToTranslate(done, 1), std::nullopt);

    TranslationTable hidden = tableOf({{"A", "Open", "Ouvrir"}, {"B", "Save", ""}});
    hidden.setRowCount(2);  // the missing row is beyond the count
    EXPECT_EQ(nextToTranslate(hidden, 1), std::nullopt);

    TranslationTable headerOnly = tableOf({});
    EXPECT_EQ(nextToTranslate(headerOnly, 1), std::nullopt);
    // Now not even the header row is left to start from.
    headerOnly.setRowCount(0);
    EXPECT_EQ(previousToTranslate(headerOnly, 0), std::nullopt);
}

}  // namespace
