/*
 * Checks the search of a table for a text and the moves between the rows found. findRows decodes
 * the cells, compares them without regard to case and returns a FindMatches with the matching rows
 * in ascending order. That object answers which match comes next or before, wrapping at the ends,
 * and which of how many a row is. It does not watch the table: after a cell changes, update must
 * be called for that row. The later tests cover cells in several encodings, one codec for each
 * side of the table, and a table large enough to be searched in parts.
 */
#include "data/find/Search.h"
#include "data/table/TranslationTable.h"
#include "platform/TextCodec.h"

#include "EntryTable.h"
#include "ReferenceSearch.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace torvel::data;
using torvel::platform::TextCodec;

namespace {

using Rows = std::vector<std::size_t>;

const TextCodec& utf8() {
    static TextCodec codec("UTF-8");
    return codec;
}

using torvel::test::Entry;
using torvel::test::isMatch;
using torvel::test::tableOf;

class Find : public ::testing::Test {
protected:
    // The rows are returned by value, since the FindMatches they come from is a temporary that
    // ends with this statement.
    Rows find(std::u16string_view text) { return findRows(table, text, utf8()).rows(); }

    // The literal in row 4 is split because a hex escape takes in every hex digit after it:
    // unsplit, "\xA9" would swallow the "ce" of "cents". In row 6 the 0xC3 and 0xE9 each begin a
    // UTF-8 sequence that the cell breaks off.
    TranslationTable table = tableOf({
        {"FILE_OPEN", "Open file", "Ouvrir le fichier"},          // 1
        {"FILE_SAVE", "Save", "Enregistrer sous"},                 // 2
        {"EDIT_COPY", "Copy", ""},                                 // 3
        {"OPEN_RECENT", "Recent files", "Fichiers r\xC3\xA9" "cents"},  // 4
        {"SUMMER", "Summer", "\xC3\x89T\xC3\x89"},                 // 5: "ÉTÉ"
        {"BAD", "caf\xC3", "\xFF\xFE t\xE9"},                      // 6: bytes that are no UTF-8
    });
};

TEST_F(Find, NarrowsAsTheUserTypesInAnyColumnIgnoringCase) {
    // Row 2 is listed for "sous" in its translation alone, so all columns have to be looked at.
    EXPECT_EQ(find(u"o"), (Rows{1, 2, 3, 4}));
    EXPECT_EQ(find(u"op"), (Rows{1, 3, 4}));  // "Open", "COPY", "OPEN_RECENT"
    EXPECT_EQ(find(u"ope"), (Rows{1, 4}));
    EXPECT_EQ(find(u"OPEN"), (Rows{1, 4}));
    EXPECT_EQ(find(u"open f"), (Rows{1}));
    EXPECT_EQ(find(u"fichier"), (Rows{1, 4}));  // the translation column
}

TEST_F(Find, NeverMatchesTheHeaderRowOrRowsBeyondTheCount) {
    EXPECT_EQ(find(u"ident"), Rows{});
    EXPECT_EQ(find(u"french"), Rows{});
    // The count includes the header row, so 3 leaves the entries 1 and 2.
    table.setRowCount(3);  // rows 3 to 6 hidden, their cells kept
    EXPECT_EQ(find(u"o"), (Rows{1, 2}));
}

TEST_F(Find, NothingToLookForOrNothingFound) {
    // An empty text matches no row rather than every row, and so behaves like a text that is not
    // found: no count, and no row to go to in either direction.
    for (std::u16string_view text : {u"", u"zebra"}) {
        FindMatches matches = findRows(table, text, utf8());
        EXPECT_EQ(matches.count(), 0u);
        EXPECT_EQ(matches.nextFrom(1), std::nullopt);
        EXPECT_EQ(matches.next(1), std::nullopt);
        EXPECT_EQ(matches.previous(1), std::nullopt);
        EXPECT_EQ(matches.ordinal(1), std::nullopt);
    }
}

TEST_F(Find, NextAndPreviousWrapAtTheEnds) {
    FindMatches matches = findRows(table, u"open", utf8());  // rows 1 and 4
    struct Step {
        std::size_t from;
        std::size_t nextFrom, next, previous;
    };
    // nextFrom may stay on the row it starts from, next may not: from row 4 they give 4 and 1. The
    // starting row need not be a match or even exist: from 99 both directions work as from any row
    // after the last match.
    const Step steps[] = {
        {0, 1, 1, 4},  // before the first entry
        {1, 1, 4, 4},
        {2, 4, 4, 1},
        {4, 4, 1, 1},
        {5, 1, 1, 4},
        {99, 1, 1, 4},  // beyond the table
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("from row " + std::to_string(s.from));
        EXPECT_EQ(matches.nextFrom(s.from), s.nextFrom);
        EXPECT_EQ(matches.next(s.from), s.next);
        EXPECT_EQ(matches.previous(s.from), s.previous);
    }
}

TEST_F(Find, TellsWhichMatchOfHowMany) {
    FindMatches matches = findRows(table, u"o", utf8());
    EXPECT_EQ(matches.count(), 4u);
    // Ordinals count from 1 and follow row order; a row that does not match has none.
    EXPECT_EQ(matches.ordinal(1), 1u);
    EXPECT_EQ(matches.ordinal(4), 4u);
    EXPECT_EQ(matches.ordinal(5), std::nullopt);
    EXPECT_TRUE(isMatch(matches, 3));
    EXPECT_FALSE(isMatch(matches, 0));
}

TEST_F(Find, IgnoresTheCaseOfAccentedLettersButNotTheAccents) {
    EXPECT_EQ(find(u"\u00E9t\u00E9"), Rows{5});   // "été" finds "ÉTÉ"
    EXPECT_EQ(find(u"R\u00C9CENT"), Rows{4});     // "RÉCENT" finds "récents"
    EXPECT_EQ(find(u"ete"), Rows{});              // accents count
    EXPECT_EQ(find(u"\u00E9"), (Rows{4, 5}));
}

// Folding maps one character to one, so "ß" never becomes "ss" here, unlike the capitals a
// replacement may get. "ς" and "σ" both fold with "Σ", which lets the small word with its final
// sigma find the capitals.
TEST(FindCharacters, SimpleFoldingOneCharacterForOne) {
    TranslationTable table = tableOf({
        {"A", "0 \xE2\x84\xAA is absolute zero", ""},  // KELVIN SIGN folds to "k"
        {"B", "Stra\xC3\x9F" "e", ""},      // "ß" is not "ss"
        {"C", "\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x8C\xCE\xA3", ""},  // "ΣΟΦΌΣ"
    });
    EXPECT_EQ(findRows(table, u"0 k", utf8()).rows(), Rows{1});
    EXPECT_EQ(findRows(table, u"k", utf8()).rows(), Rows{1});
    EXPECT_EQ(findRows(table, u"strasse", utf8()).rows(), Rows{});
    EXPECT_EQ(findRows(table, u"STRA\u00DF", utf8()).rows(), Rows{2});
    EXPECT_EQ(findRows(table, u"\u03C3\u03BF\u03C6\u03CC\u03C2", utf8()).rows(), Rows{3});  // "σοφός": final sigma too
}

TEST_F(Find, BytesThatAreNoTextDoNotHideTheTextAroundThem) {
    EXPECT_EQ(find(u"caf"), Rows{6});
    EXPECT_EQ(find(u" T"), Rows{6});
    // The lone 0xC3 that ends "caf" is not taken for the start of an "é", nor is the 0xE9 of the
    // same row read as Latin-1.
    EXPECT_EQ(find(u"caf\u00E9"), Rows{});
}

TEST(FindCharacters, CellsInASingleByteCharacterSet) {
    TextCodec latin1("ISO-8859-1");
    TranslationTable table = tableOf({
        {"A", "Summer", "\xC9t\xE9"},
        {"B", "Winter", "Hiver"},
        {"C", "A very hot summer", "Un \xE9t\xE9 tr\xC8S chaud"},
    });
    EXPECT_EQ(findRows(table, u"\u00C9T\u00C9", latin1).rows(), (Rows{1, 3}));
    EXPECT_EQ(findRows(table, u"\u00E9t\u00E9 tr\u00E8s", latin1).rows(), Rows{3});
    EXPECT_EQ(findRows(table, u"hiv", latin1).rows(), Rows{2});
    // A text the codec cannot express can be in no cell, so the answer is no rows and not an
    // error.
    EXPECT_EQ(findRows(table, u"\u20AC", latin1).rows(), Rows{});  // not in the character set
}

TEST(FindCharacters, CellsInAMultiByteCharacterSetOtherThanUtf8) {
    TextCodec shiftJis("Shift_JIS");
    // "ソ" is 0x83 0x5C: its second byte is a backslash in ASCII.
    TranslationTable table = tableOf({{"A", "So", "\x83\x5C"}, {"B", "Path", "C:\\"}});
    EXPECT_EQ(findRows(table, u"\u30BD", shiftJis).rows(), Rows{1});
    // A search over raw bytes would also list row 1, whose character ends in the byte 0x5C;
    // matches must begin at character boundaries.
    EXPECT_EQ(findRows(table, u"\\", shiftJis).rows(), Rows{2});
}

// An ASCII or UTF-8 English.txt beside a windows-1252 language file: each
// column is read through its own file's codec.
TEST(FindCharacters, EachColumnReadThroughItsFilesCodec) {
    const TextCodec& reference = TextCodec::forEncoding("UTF-8");
    const TextCodec& language = TextCodec::forEncoding("windows-1252");
    TranslationTable table = tableOf({
        {"SUMMER", "Summer", "\xC9t\xE9"},                  // 1: "Été" in windows-1252
        {"CAFE", "Caf\xC3\xA9", "Bistrot"},                  // 2: "Café" in UTF-8
        {"WAIT", "Wait\xE2\x80\xA6", "Patientez\x85"},       // 3: "…" in each
        {"\xC3\xA9T\xC3\xA9", "Summer", "\xC3\xA9t\xC3\xA9"},  // 4: UTF-8 bytes in the language column
    });
    // Row 1 matches by its translation, read as windows-1252, and row 4 by its identifier, read as
    // UTF-8. The translation of row 4 has the UTF-8 bytes but reads as "Ã©tÃ©" here, so it adds
    // nothing to this match.
    EXPECT_EQ(findRows(table, u"\u00E9t\u00E9", reference, language).rows(), (Rows{1, 4}));
    EXPECT_EQ(findRows(table, u"caf\u00E9", reference, language).rows(), Rows{2});
    EXPECT_EQ(findRows(table, u"\u2026", reference, language).rows(), Rows{3});
    EXPECT_EQ(findRows(table, u"\u00C3", reference, language).rows(), Rows{4});  // "Ã" of "Ã©"
    // One codec for all columns, as before.
    EXPECT_EQ(findRows(table, u"\u00E9t\u00E9", reference).rows(), Rows{4});

    FindMatches matches = findRows(table, u"hiver", reference, language);
    table.setCell(TranslationColumn, 2, "\xC9t\xE9 et hiver");
    // update is given neither text nor codecs, so it relies on what the search left in matches to
    // read the edited windows-1252 cell.
    matches.update(table, 2);
    EXPECT_EQ(matches.rows(), Rows{2});
}

TEST_F(Find, FollowsEditsOfOneRow) {
    FindMatches matches = findRows(table, u"copie", utf8());
    EXPECT_EQ(matches.count(), 0u);
    table.setCell(TranslationColumn, 3, "Copier");
    matches.update(table, 3);
    EXPECT_EQ(matches.rows(), Rows{3});
    matches.update(table, 3);  // again: listed once
    EXPECT_EQ(matches.rows(), Rows{3});
    table.setCell(TranslationColumn, 3, "Dupliquer");
    matches.update(table, 3);
    EXPECT_EQ(matches.count(), 0u);
    // Matches made without a search have no text to look for, so an update must leave them empty.
    FindMatches nothing;
    nothing.update(table, 3);
    EXPECT_EQ(nothing.count(), 0u);
}

TEST(FindLargeTable, SplitsTheWorkWithoutLosingOrReorderingRows) {
    const std::size_t entries = 333'337;  // several threads, unequal parts
    TranslationTable table;
    table.setRowCount(entries + 1);
    Rows expected;
    for (std::size_t row = 1; row <= entries; ++row) {
        // The first and last rows are hits besides the multiples of 997, so a part that misses its
        // first or last row shows up. Comparing whole lists also catches rows that are out of
        // order or listed twice.
        bool hit = row % 997 == 0 || row == 1 || row == entries;
        table.setCell(IdentColumn, row, "ID" + std::to_string(row));
        table.setCell(TranslationColumn, row, hit ? "la Needle ici" : "rien");
        if (hit) expected.push_back(row);
    }
    EXPECT_EQ(findRows(table, u"NEEDLE", utf8()).rows(), expected);
}

}  // namespace
