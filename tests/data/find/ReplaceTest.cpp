/*
 * Checks text replacement from the single match up to a plan for a whole table. A TextPattern
 * joins the text looked for, the match options and a codec, and gives the ranges it matches;
 * withCaseOf then fits the replacement to the case of the text it replaces. The planning functions
 * apply both to the translation cells and return the new texts with their counts, leaving the
 * table as it was. The same options also drive findRows, so the tests compare the rows a search
 * lists with those a replacement reaches. Tests on the fixture each get a fresh table and may edit
 * it freely.
 */
#include "data/find/Replace.h"
#include "data/table/TranslationTable.h"
#include "platform/TextCodec.h"

#include "EntryTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace torvel::data;
using torvel::platform::TextCodec;
using torvel::test::tableOf;

namespace {

// The codec is made on first use and lives until the program ends, so patterns and matches can be
// handed this reference without concern for its lifetime.
const TextCodec& utf8() {
    static TextCodec codec("UTF-8");
    return codec;
}

// Ignoring case has a second effect when replacing: the replacement takes on the case of each
// match. Under exactCase it goes in as typed.
constexpr MatchOptions anyCase{LetterCase::Ignore, WordMatch::Anywhere};
constexpr MatchOptions exactCase{LetterCase::Match, WordMatch::Anywhere};
constexpr MatchOptions wholeWords{LetterCase::Ignore, WordMatch::WholeWords};

TEST(TextPattern, FindsMatchesUnderEachOption) {
    struct Case {
        const char* name;
        std::u16string pattern;
        MatchOptions options;
        std::u16string text;
        // Ranges are half open and count UTF-16 units: the last "le" of "Le fichier le" begins at
        // 11 and ends before 13.
        std::vector<TextRange> expected;
    };
    // After a match the search goes on behind it, so "aa" in "aaa" gives {0, 2} and not also {1,
    // 3}. For whole words an underscore counts as part of the word and a full stop does not:
    // "_fich" is passed over, "fich." matches at 19 to 23. The emoji takes two units, which puts
    // the "x" after it at 2.
    const Case cases[] = {
        {"caseless, every occurrence", u"le", anyCase, u"Le fichier le", {{0, 2}, {11, 13}}},
        {"case matched", u"le", exactCase, u"Le fichier le", {{11, 13}}},
        {"accented capital folds", u"été", anyCase, u"ÉTÉ chaud", {{0, 3}}},
        {"no overlap: aa in aaa once", u"aa", anyCase, u"aaa", {{0, 2}}},
        {"whole word, not inside one", u"fich", wholeWords, u"fich fichier _fich fich.", {{0, 4}, {19, 23}}},
        {"whole word: accented letter joins the word", u"t", wholeWords, u"té t", {{3, 4}}},
        {"whole word: a combining mark joins the word", u"e", wholeWords, u"e\u0301 e", {{3, 4}}},
        {"digits are word characters", u"10", wholeWords, u"100 10%", {{4, 6}}},
        {"offsets count surrogate pairs", u"x", anyCase, u"\U0001F600x", {{2, 3}}},
        {"empty pattern finds nothing", u"", anyCase, u"abc", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextPattern(c.pattern, c.options, utf8()).matchesIn(c.text), c.expected);
    }
}

TEST(WithCaseOf, GivesTheReplacementTheCaseOfWhatItReplaces) {
    struct Case {
        const char* name;
        std::u16string replaced, replacement, expected;
    };
    // All capitals needs more than one letter: "MP3" has two and gives "FICHIER", while a lone "A"
    // gives "Le". The capital goes to the first letter, not the first character, hence "«Doc»".
    // Lower case is never forced, so "Dossier" stays as typed over "répertoire". Upper case may
    // change the length: "straße" has 6 characters, "STRASSE" 7.
    const Case cases[] = {
        {"first capital", u"Répertoire", u"dossier", u"Dossier"},
        {"first capital, accented replacement", u"Dossier", u"état", u"État"},
        {"all capitals", u"RÉPERTOIRE", u"dossier", u"DOSSIER"},
        {"all capitals, digits between", u"MP3", u"fichier", u"FICHIER"},
        {"capitals may lengthen the text", u"RUE", u"straße", u"STRASSE"},
        {"lower case: as typed", u"répertoire", u"Dossier", u"Dossier"},
        {"mixed case: first capital only", u"McIntosh", u"pomme", u"Pomme"},
        {"one capital letter is a first capital", u"A", u"le", u"Le"},
        {"leading punctuation kept", u"Fichier", u"«doc»", u"«Doc»"},
        {"no letters: as typed", u"100", u"cent", u"cent"},
        {"empty replacement", u"Fichier", u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(withCaseOf(c.replaced, c.replacement), c.expected);
    }
}

class ReplaceAll : public ::testing::Test {
protected:
    ReplacePlan replaceAll(std::u16string_view find, std::u16string_view by, MatchOptions options = anyCase) {
        return planReplaceAll(table, TextPattern(find, options, utf8()), by);
    }

    // Row 2 has the same words in two cases, which tells caseless from exact matching. Row 4 has
    // no translation, so a replacement has nothing to do there.
    TranslationTable table = tableOf({
        {"OPEN", "Open file", "Ouvrir le fichier"},                   // 1
        {"SAVE", "Save the file", "Enregistrer le fichier, LE fichier"},  // 2
        {"FILE", "file", "fichier"},                                   // 3: identifier and English hold "file"
        {"EMPTY", "Empty", ""},                                        // 4
        {"BAD", "Bad", "\xFF le \xFE"},                                // 5: bytes that are no UTF-8
    });
};

TEST_F(ReplaceAll, ReplacesInTranslationsOnlyAndCountsOccurrencesAndEntries) {
    const ReplacePlan plan = replaceAll(u"fichier", u"document");
    ASSERT_EQ(plan.rows.size(), 3u);
    // Rows 1, 2 and 3 hold one, two and one match; occurrences adds up the matches, while rows has
    // one item for each changed entry.
    EXPECT_EQ(plan.occurrences, 4u);
    EXPECT_EQ(plan.rows[0].row, 1u);
    EXPECT_EQ(plan.rows[0].text, "Ouvrir le document");
    EXPECT_EQ(plan.rows[1].text, "Enregistrer le document, LE document");
    EXPECT_EQ(plan.rows[1].occurrences, 2u);
    EXPECT_EQ(plan.rows[2].text, "document");
    // Planning leaves the table as it was.
    EXPECT_EQ(table.cell(TranslationColumn, 1), "Ouvrir le fichier");
    // "file" stands in identifiers and English texts only, and neither may be changed by a
    // replacement.
    EXPECT_TRUE(replaceAll(u"file", u"x").rows.empty());
}

TEST_F(ReplaceAll, MatchCaseAndWholeWordsNarrowTheMatches) {
    // One match in row 1, two in row 2 and one in row 5, between the bytes that are no text.
    EXPECT_EQ(replaceAll(u"le", u"un").occurrences, 4u);
    EXPECT_EQ(replaceAll(u"LE", u"un", exactCase).occurrences, 1u);
    EXPECT_EQ(replaceAll(u"fich", u"x").occurrences, 4u);
    EXPECT_EQ(replaceAll(u"fich", u"x", wholeWords).occurrences, 0u);
}

TEST_F(ReplaceAll, KeepsTheCaseOfEachMatchUnlessTheCaseIsToMatch) {
    const ReplacePlan kept = replaceAll(u"le", u"un");
    ASSERT_EQ(kept.rows.size(), 3u);
    EXPECT_EQ(kept.rows[1].text, "Enregistrer un fichier, UN fichier");
    // Case is judged for the whole match: "le fichier" is lower case and takes the text as typed,
    // while "LE fichier" is mixed with a capital first and so gives "Un document", not "UN
    // document".
    EXPECT_EQ(replaceAll(u"LE FICHIER", u"un document").rows[1].text, "Enregistrer un document, Un document");
    const ReplacePlan asTyped = replaceAll(u"fichier", u"Document", exactCase);
    ASSERT_EQ(asTyped.rows.size(), 3u);
    EXPECT_EQ(asTyped.rows[1].text, "Enregistrer le Document, LE Document");
}

TEST_F(ReplaceAll, FindUnderOptionsListsTheRowsFindGoesTo) {
    struct Case {
        const char* name;
        std::u16string text;
        MatchOptions options;
        std::vector<std::size_t> expected;
    };
    const Case cases[] = {
        {"caseless: every column", u"file", anyCase, {1, 2, 3}},
        {"case matched in the identifier", u"FILE", exactCase, {3}},
        {"case matched in the translation", u"LE fichier", exactCase, {2}},
        {"case matched in the English text", u"Open", exactCase, {1}},
        {"whole words", u"fich", wholeWords, {}},
        {"whole words in any column", u"file", wholeWords, {1, 2, 3}},
        {"nothing looked for", u"", exactCase, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two codecs are for the English side and the language side of the table; here both
        // are UTF-8.
        EXPECT_EQ(findRows(table, c.text, c.options, utf8(), utf8()).rows(), c.expected);
    }
}

TEST_F(ReplaceAll, FindInTheTranslationsAloneListsTheRowsReplaceReaches) {
    using Rows = std::vector<std::size_t>;
    EXPECT_EQ(findRows(table, u"file", anyCase, utf8(), utf8(), FindIn::Translations).rows(), Rows{});
    EXPECT_EQ(findRows(table, u"fichier", anyCase, utf8(), utf8(), FindIn::Translations).rows(), (Rows{1, 2, 3}));
    EXPECT_EQ(findRows(table, u"LE", exactCase, utf8(), utf8(), FindIn::Translations).rows(), Rows{2});
}

TEST_F(ReplaceAll, FindUnderOptionsStaysNarrowAfterAnEdit) {
    // Only row 2 matches at first. The two edits swap the roles of rows 1 and 2, and update has to
    // judge them by the options of the first search: ignoring case, it would list both rows.
    FindMatches matches = findRows(table, u"LE fichier", exactCase, utf8(), utf8());
    table.setCell(TranslationColumn, 1, "LE fichier");
    matches.update(table, 1);
    table.setCell(TranslationColumn, 2, "le fichier");
    matches.update(table, 2);
    EXPECT_EQ(matches.rows(), (std::vector<std::size_t>{1}));
}

TEST_F(ReplaceAll, KeepsBytesThatAreNoTextAroundAReplacement) {
    const ReplacePlan plan = replaceAll(u"le", u"la");
    ASSERT_FALSE(plan.rows.empty());
    EXPECT_EQ(plan.rows.back().row, 5u);
    // Only the matched part of the cell is rewritten. Decoding and encoding the whole cell could
    // not give back 0xFF and 0xFE, which are never valid in UTF-8.
    EXPECT_EQ(plan.rows.back().text, "\xFF la \xFE");
}

TEST_F(ReplaceAll, RefusesAReplacementTheEncodingCannotHold) {
    static TextCodec latin1("ISO-8859-1");
    // Latin-1 has "é" but not U+4E00, so the plan names the second character. It also stays
    // without rows, so there is no partial replacement to apply.
    const ReplacePlan plan = planReplaceAll(table, TextPattern(u"le", anyCase, latin1), u"\u00E9\u4E00");
    EXPECT_TRUE(plan.rows.empty());
    ASSERT_TRUE(plan.unencodable);
    EXPECT_EQ(plan.unencodable->character, U'\u4E00');
}

TEST_F(ReplaceAll, ReplacingByNothingDeletesAndAnEmptyPatternDoesNothing) {
    EXPECT_EQ(replaceAll(u" le", u"").rows.front().text, "Ouvrir fichier");
    EXPECT_TRUE(replaceAll(u"", u"x").rows.empty());
}

TEST_F(ReplaceAll, SplitsALargeTableOverThreadsInRowOrder) {
    table.setRowCount(300'001);
    // Every third row gets two matches: 300,000 entries make 100,000 rows and 200,000 occurrences.
    // The item at index i must be row 3 * (i + 1), which fails if parts of the work are joined out
    // of order.
    for (std::size_t row = 1; row < table.rowCount(); ++row)
        table.setCell(TranslationColumn, row, row % 3 == 0 ? "un chat, un chat" : "un chien");
    const ReplacePlan plan = replaceAll(u"chat", u"rat");
    ASSERT_EQ(plan.rows.size(), 100'000u);
    EXPECT_EQ(plan.occurrences, 200'000u);
    for (std::size_t i = 0; i < plan.rows.size(); ++i) ASSERT_EQ(plan.rows[i].row, 3 * (i + 1));
    EXPECT_EQ(plan.rows.front().text, "un rat, un rat");
}

TEST_F(ReplaceAll, OneRowReplacesOnlyThatRow) {
    const ReplacePlan plan = planReplaceInRow(table, 2, TextPattern(u"fichier", anyCase, utf8()), u"doc");
    ASSERT_EQ(plan.rows.size(), 1u);
    EXPECT_EQ(plan.rows[0].text, "Enregistrer le doc, LE doc");
    EXPECT_EQ(plan.occurrences, 2u);
    EXPECT_TRUE(planReplaceInRow(table, 4, TextPattern(u"fichier", anyCase, utf8()), u"doc").rows.empty());
    // Row 0 is the header, which is no translation to replace in.
    EXPECT_TRUE(planReplaceInRow(table, 0, TextPattern(u"French", anyCase, utf8()), u"doc").rows.empty());
}

TEST_F(ReplaceAll, NextMatchLooksAtTranslationsAndWraps) {
    const TextPattern pattern(u"fichier", anyCase, utf8());
    // The search begins after the given row, so 0 starts at the first entry and 1 goes on to row 2
    // although row 1 matches too.
    EXPECT_EQ(nextTranslationMatch(table, 0, pattern), 1u);
    EXPECT_EQ(nextTranslationMatch(table, 1, pattern), 2u);
    EXPECT_EQ(nextTranslationMatch(table, 3, pattern), 1u);  // wraps past the last row
    const TextPattern once(u"ouvrir", anyCase, utf8());
    // The starting row is looked at last, after the wrap, so a sole match is found again from its
    // own row.
    EXPECT_EQ(nextTranslationMatch(table, 1, once), 1u);     // the only one
    EXPECT_EQ(nextTranslationMatch(table, 2, TextPattern(u"Open", anyCase, utf8())), std::nullopt);
}

}  // namespace
