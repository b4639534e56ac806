/*
 * Checks how alike two texts are scored, which existing translations are offered for a row, and
 * which empty translations are filled from rows with the same English text. Most suggestion tests
 * build a table, build an index from it and then pass that same table to each lookup, because the
 * index reads its texts and translations from there. Fixed expectations cover the small shared
 * table, while larger and random tables are held to a plain reference that compares a row with
 * every other. Rows count from 1 in these lookups; row 0 and rows past the end must give nothing.
 */
#include "data/suggestions/IdenticalFill.h"
#include "data/suggestions/Similarity.h"
#include "data/suggestions/SuggestionIndex.h"
#include "data/table/TranslationTable.h"

#include "EntryTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace torvel::data;

namespace {

using torvel::test::Entry;
using torvel::test::tableOf;

// The result of build tests false when the build was stopped. No stop token is passed here, so it
// is dereferenced unchecked. The index comes back without the table, which the caller must keep
// for the lookups.
SuggestionIndex indexOf(const TranslationTable& table) {
    return *SuggestionIndex::build(SuggestionIndex::Source::of(table));
}

// "PERCENT TRANSLATION" per suggestion, joined by " | ".
std::string shown(const std::vector<Suggestion>& suggestions) {
    std::string text;
    for (const Suggestion& s : suggestions) {
        if (!text.empty()) text += " | ";
        text += std::to_string(s.similarity) + " " + s.translation;
    }
    return text;
}

// The percentages fit the share of the longer text left unedited, rounded down: "kitten" and
// "sitting" differ by 3 edits in 7 letters, 4/7 or 57; "Open the file" and "Open a file" by 3 in
// 13, 10/13 or 76.
TEST(Similarity, IsOneHundredOnlyForEqualTextsAndFallsWithTheEdits) {
    struct Case {
        std::string_view a, b;
        std::size_t distance;
        int percent;
    };
    const Case cases[] = {
        {"", "", 0, 100},
        {"Open", "Open", 0, 100},
        {"Open file", "Open files", 1, 90},
        {"kitten", "sitting", 3, 57},
        {"abc", "", 3, 0},
        {"Save", "Exit", 4, 0},
        {"Open the file", "Open a file", 3, 76},
    };
    // Both orders are measured because the distance must be symmetric. The limit of 100 lies above
    // every distance listed, so it cuts none of them short.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + std::string(c.b));
        EXPECT_EQ(editDistance(c.a, c.b, 100), c.distance);
        EXPECT_EQ(editDistance(c.b, c.a, 100), c.distance);
        EXPECT_EQ(similarityPercent(c.a, c.b), c.percent);
    }
    // A band narrower than the distance says only that it is beyond.
    EXPECT_EQ(editDistance("kitten", "sitting", 2), 3u);
    // With a floor of 70 only a result below 70 is promised, not the exact 57 that the call
    // without a floor gives.
    EXPECT_LT(similarityPercent("kitten", "sitting", 70), 70);
}

// Ranges are begin and end offsets into the first text, the end excluded: "Open files now" shares
// its first 9 characters with "Open file", so 9 to 14 is marked. Swapping the arguments would ask
// about the other text.
TEST(Similarity, DifferingRangesAreWhatTheOtherTextLacks) {
    using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;
    EXPECT_EQ(differingRanges<char>("Open files now", "Open file"), (Ranges{{9, 14}}));
    EXPECT_EQ(differingRanges<char>("Save all", "Save"), (Ranges{{4, 8}}));
    EXPECT_EQ(differingRanges<char>("Open", "Open"), Ranges{});
    EXPECT_EQ(differingRanges<char>("Open", ""), (Ranges{{0, 4}}));
    EXPECT_EQ(differingRanges<char16_t>(u"Copy the text", u"Copy a text"), (Ranges{{5, 8}}));
}

// Rows 1 to 9; the lookups below are for the rows whose translation is empty.
const std::vector<Entry> entries = {
    {"A", "Open the file", "Ouvrir le fichier"},        // 1
    {"B", "Open the file", ""},                         // 2 identical to 1
    {"C", "Open the files", "Ouvrir les fichiers"},     // 3 similar to 1 (92 %)
    {"D", "Open a file", "Ouvrir un fichier"},          // 4 similar to 1 (76 %)
    {"E", "Quit the program", "Quitter le programme"},  // 5 dissimilar
    {"F", "Open the file", "Ouvrir le fichier"},        // 6 identical, same translation
    {"G", "Open the file", "Ouvre le fichier"},         // 7 identical, another translation
    {"H", "Close the window", ""},                      // 8 nothing alike translated
    {"I", "Open the fil", ""},                          // 9 untranslated, similar to 1
    {"", "Open the file", "comment"},                   // 10 no entry
    {"J", "", ""},                                      // 11 empty English
};

TEST(Suggestions, RankIdenticalThenSimilarBestFirstAndLeaveOutTheDissimilarAndEmpty) {
    const TranslationTable table = tableOf(entries);
    const SuggestionIndex index = indexOf(table);
    struct Case {
        std::size_t row;
        std::string expected;
    };
    // Row 1 gets no "Ouvrir le fichier" because that is already its own translation, even though
    // row 6 has it too. Row 9 has 12 letters: 1 edit in 13 gives 92, 2 in 14 give 85, and "Open a
    // file" is 4 edits away, 66 percent, too little to be offered.
    const Case cases[] = {
        {2, "100 Ouvrir le fichier | 100 Ouvre le fichier | 92 Ouvrir les fichiers | 76 Ouvrir un fichier"},
        {1, "100 Ouvre le fichier | 92 Ouvrir les fichiers | 76 Ouvrir un fichier"},
        {3, "92 Ouvrir le fichier | 92 Ouvre le fichier | 71 Ouvrir un fichier"},
        {9, "92 Ouvrir le fichier | 92 Ouvre le fichier | 85 Ouvrir les fichiers"},
        {5, ""},
        {8, ""},
        {10, ""},
        {11, ""},
        {0, ""},
        {99, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        EXPECT_EQ(shown(index.suggestionsFor(c.row, table)), c.expected);
    }
}

// Eight rows share one text under eight different translations, so neither the removal of
// duplicates nor the similarity limits the list, only the maximum. The kept ones are the first in
// table order, rows 1 to 5, which end with "Imprimer 4".
TEST(Suggestions, CarryTheirRowAndEnglishTextAndNeverExceedFive) {
    std::vector<Entry> many;
    for (int i = 0; i < 8; ++i) many.push_back({"K" + std::to_string(i), "Print", "Imprimer " + std::to_string(i)});
    many.push_back({"X", "Print", ""});
    const TranslationTable table = tableOf(many);
    const std::vector<Suggestion> suggestions = indexOf(table).suggestionsFor(9, table);
    ASSERT_EQ(suggestions.size(), SuggestionIndex::maximumSuggestions);
    EXPECT_EQ(suggestions.front().row, 1u);
    EXPECT_EQ(suggestions.front().english, "Print");
    EXPECT_EQ(suggestions.back().translation, "Imprimer 4");
}

// Row 3 loses its translation after the build, so its 85 percent suggestion for row 9 must vanish.
// Row 8 gains one, but its text is still too unlike row 5 to be offered there.
TEST(Suggestions, FollowTranslationsTypedAfterTheBuild) {
    TranslationTable table = tableOf(entries);
    const SuggestionIndex index = indexOf(table);
    table.setCell(TranslationColumn, 8, "Fermer la fenêtre");
    table.setCell(TranslationColumn, 3, "");
    EXPECT_EQ(shown(index.suggestionsFor(9, table)), "92 Ouvrir le fichier | 92 Ouvre le fichier");
    EXPECT_EQ(shown(index.suggestionsFor(5, table)), "");
}

// The index keeps no copy of the English texts: it reads them, in the bytes
// they were loaded into, from the table. Once the English texts or the
// identifiers change it gives nothing, never another row's text, until it is
// built again.
TEST(Suggestions, ReadTheTableAndGiveNothingOnceItsEnglishTextsChanged) {
    TranslationTable table = tableOf(entries);
    auto english = std::make_shared<const std::string>("Open the file\nOpen the files\n");
    table.shareBytes(EnglishColumn, english);
    // Both cells are views into the shared string: 13 letters from offset 0, then 14 from offset
    // 14, past the line break. The texts equal the earlier ones, so the expected suggestions stay
    // the same.
    table.setCell(EnglishColumn, 1, std::string_view(*english).substr(0, 13));
    table.setCell(EnglishColumn, 3, std::string_view(*english).substr(14, 14));
    // Drops the test's own hold on the string, so the reads below depend on the table's share to
    // keep the bytes alive.
    english.reset();
    const SuggestionIndex index = indexOf(table);
    const std::string expected = "100 Ouvrir le fichier | 100 Ouvre le fichier | 92 Ouvrir les fichiers | 76 Ouvrir un fichier";
    const std::vector<Suggestion> before = index.suggestionsFor(2, table);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.front().english, "Open the file");
    EXPECT_EQ(shown(before), expected);

    // A translation typed since counts at once.
    table.setCell(TranslationColumn, 4, "Ouvrir ce fichier");
    EXPECT_NE(shown(index.suggestionsFor(2, table)), expected);

    TranslationTable renamed = tableOf(entries);
    const SuggestionIndex other = indexOf(renamed);
    // Row 5 has nothing to do with the suggestions for row 2, yet one changed identifier must
    // silence the old index for the whole table.
    renamed.setCell(IdentColumn, 5, "RENAMED");
    EXPECT_TRUE(other.suggestionsFor(2, renamed).empty());

    auto changed = std::make_shared<const std::string>("Something else entirely, row after row");
    table.shareBytes(EnglishColumn, changed);
    // Every row now has the same English text. The old index must give nothing, while a new one
    // finds the other translated rows identical to row 2.
    for (std::size_t row = 1; row < table.rowCount(); ++row) table.setCell(EnglishColumn, row, *changed);
    EXPECT_TRUE(index.suggestionsFor(2, table).empty());
    EXPECT_FALSE(indexOf(table).suggestionsFor(2, table).empty());
}

// The stop is requested before build starts, so the outcome does not depend on timing. The
// temporary table lives until the end of the full expression, long enough for build to read it.
TEST(Suggestions, ABuildStoppedBeforeItEndsGivesNoIndex) {
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(SuggestionIndex::build(SuggestionIndex::Source::of(tableOf(entries)), stop.get_token()));
}

// The suggestions by their definition, with every row compared with every
// other: what the index must give for tables too small for its candidate
// limits to cut anything off.
std::vector<Suggestion> suggestionsByComparingAll(std::size_t row, const TranslationTable& table) {
    // A row without an identifier reads as having no English text, so one emptiness check below
    // leaves out both kinds of row.
    auto english = [&table](std::size_t r) {
        return table.cell(IdentColumn, r).empty() ? std::string_view() : table.cell(EnglishColumn, r);
    };
    std::vector<Suggestion> out;
    // The range checks come first, so that the text is only read for a row the table has.
    if (row == 0 || row >= table.rowCount() || english(row).empty()) return out;
    const std::string_view text = english(row);
    const std::string_view current = table.cell(TranslationColumn, row);
    // Adds rows in table order until the list is full. A translation already listed is skipped,
    // and since the calls run from best to worst, it keeps its highest percentage.
    auto addRowsWith = [&](std::string_view other, int similarity) {
        for (std::size_t r = 1; r < table.rowCount() && out.size() < SuggestionIndex::maximumSuggestions; ++r) {
            const std::string_view translation = table.cell(TranslationColumn, r);
            if (r == row || english(r) != other || translation.empty() || translation == current) continue;
            if (std::none_of(out.begin(), out.end(), [&](const Suggestion& s) { return s.translation == translation; }))
                out.push_back({r, similarity, std::string(other), std::string(translation)});
        }
    };
    addRowsWith(text, 100);
    // Past this length only identical texts count, so the list ends with what the first call
    // added.
    if (text.size() > SuggestionIndex::longestCompared) return out;
    struct Similar {
        std::string_view text;
        int similarity;
    };
    std::vector<Similar> similar;  // in the order of their first rows
    for (std::size_t r = 1; r < table.rowCount(); ++r) {
        const std::string_view other = english(r);
        if (other.empty() || other == text ||
            std::any_of(similar.begin(), similar.end(), [&](const Similar& s) { return s.text == other; }))
            continue;
        // The floor is passed in as well as checked afterwards: below it the returned number only
        // means "too unlike".
        if (const int similarity = similarityPercent(text, other, SuggestionIndex::leastSimilarity); similarity >= SuggestionIndex::leastSimilarity)
            similar.push_back({other, similarity});
    }
    // Must be stable: texts of equal percentage keep the order of their first rows. All rows of
    // one text are then added before those of the next, even when the percentages tie.
    std::stable_sort(similar.begin(), similar.end(),
                     [](const Similar& a, const Similar& b) { return a.similarity > b.similarity; });
    for (const Similar& s : similar) addRowsWith(s.text, s.similarity);
    return out;
}

// "ROW PERCENT ENGLISH -> TRANSLATION" per suggestion, one a line.
std::string listed(const std::vector<Suggestion>& suggestions) {
    std::string text;
    for (const Suggestion& s : suggestions)
        text += std::to_string(s.row) + " " + std::to_string(s.similarity) + " " + s.english + " -> " + s.translation + "\n";
    return text;
}

// Returns void because the ASSERT macros leave the function with a plain return. That ends only
// this helper, so a caller with more to do must check for a fatal failure itself.
void expectSuggestionsOfEveryRowAsByComparingAll(const TranslationTable& table) {
    const SuggestionIndex index = indexOf(table);
    ASSERT_EQ(index.rowCount(), table.rowCount());
    // Runs one row past the last, where the reference gives an empty list and the index must too.
    for (std::size_t row = 0; row <= table.rowCount(); ++row) {
        SCOPED_TRACE("row " + std::to_string(row) + ": " + std::string(table.cell(EnglishColumn, row)));
        ASSERT_EQ(listed(index.suggestionsFor(row, table)), listed(suggestionsByComparingAll(row, table)));
    }
}

// Small tables of short texts made of a few words with typing errors, so
// that many are alike, some are the same, some rows are no entry or have no
// English text; and tables where every text is distinct and present.
TEST(Suggestions, AgreeWithComparingEveryRowOnRandomTables) {
    const std::vector<std::string> words = {"Open", "the", "file", "files", "Save", "a", "window", "all", "Close", "now"};
    const std::vector<std::string> translations = {"", "", "Ouvrir", "Enregistrer", "Fermer", "Fichier", "Tout"};
    // The fixed seed repeats the same tables on each run with one standard library. The
    // distribution's algorithm is left to the library, so another one may draw different tables.
    std::mt19937 random(20261216);
    // Gives 0 to n - 1. n must be at least 1, as n - 1 would wrap around at 0.
    auto pick = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    for (int round = 0; round < 300; ++round) {
        const bool allDistinct = round % 3 == 0;
        std::vector<Entry> table;
        for (std::size_t i = 0, rows = 1 + pick(40); i < rows; ++i) {
            std::string english;
            for (std::size_t w = 0, n = 1 + pick(4); w < n; ++w) english += (w ? " " : "") + words[pick(words.size())];
            // Overwrites up to two characters with a, b or c, possibly a space or the same letter.
            // The length stays the same, and every word has a letter, so there is always a
            // position to pick.
            for (std::size_t typo = pick(3); typo-- > 0;) english[pick(english.size())] = static_cast<char>('a' + pick(3));
            // Added after the typing errors, so the row number at the end stays intact and keeps
            // the texts distinct.
            if (allDistinct) english += " " + std::to_string(i);
            else if (pick(8) == 0) english.clear();
            const bool noEntry = !allDistinct && pick(10) == 0;
            table.push_back({noEntry ? "" : "ID" + std::to_string(i), english, translations[pick(translations.size())]});
        }
        SCOPED_TRACE("round " + std::to_string(round));
        expectSuggestionsOfEveryRowAsByComparingAll(tableOf(table));
        // Stops at the first round that fails, instead of reporting the same fault for many more
        // tables.
        if (HasFatalFailure()) return;
    }
}

// Texts numbered from the order they first occur; texts alike placed so
// that the numbers between them in one trigram's list differ by amounts
// around the steps of a variable-length code, among many unrelated ones.
TEST(Suggestions, FindTextsAlikeWhateverTheDistanceBetweenThemInTheTable) {
    // The values lie around 2^7, 2^8 and 2^14, besides the smallest steps 1 and 2.
    const std::size_t gaps[] = {1, 2, 126, 127, 128, 129, 255, 256, 16'382, 16'383, 16'384, 16'385};
    std::vector<Entry> shaped;
    std::size_t filler = 0;
    // The counter runs on across calls, so no filler identifier or text repeats. Fillers have no
    // translation and so can never be offered themselves.
    auto fill = [&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i, ++filler)
            shaped.push_back({"F" + std::to_string(filler), std::to_string(filler * 7919) + "#" + std::to_string(filler), ""});
    };
    for (std::size_t i = 0; i < std::size(gaps); ++i) {
        // The two rows added below share one text and thus one number, so gap - 1 fillers put the
        // next such text exactly the gap further on: 127 fillers make a step of 128.
        fill(gaps[i] - 1);
        const std::string n = std::to_string(i);
        shaped.push_back({"P" + n, "Open the file number " + n, i % 2 ? "Ouvrir " + n : ""});
        shaped.push_back({"Q" + n, "Open the file number " + n, "Ouvre " + n});  // the same text again
    }
    const TranslationTable table = tableOf(shaped);
    const SuggestionIndex index = indexOf(table);
    for (std::size_t row = 1; row < table.rowCount(); ++row) {
        // Comparing all rows is a full scan for each row looked up. Skipping the fillers, over
        // 66,000 of them, leaves 24 scans.
        if (table.cell(IdentColumn, row).front() == 'F') continue;
        SCOPED_TRACE("row " + std::to_string(row) + ": " + std::string(table.cell(EnglishColumn, row)));
        const std::vector<Suggestion> expected = suggestionsByComparingAll(row, table);
        // Makes sure the reference itself finds a full list, so that the next check cannot pass on
        // two empty ones.
        ASSERT_EQ(expected.size(), SuggestionIndex::maximumSuggestions);
        ASSERT_EQ(listed(index.suggestionsFor(row, table)), listed(expected));
    }
}

// Texts longer than most (about 16 MiB) are kept whole and do not disturb
// the texts indexed after them.
TEST(Suggestions, KeepTextsOfManyMegabytes) {
    for (const std::size_t length : {(std::size_t{1} << 24) - 1, (std::size_t{1} << 24) + 5}) {
        SCOPED_TRACE("length " + std::to_string(length));
        auto bytes = std::make_shared<std::string>(length, 'x');
        // Puts a letter from a to w at every 4099th byte, so the text is not one letter repeated.
        for (std::size_t i = 0; i < bytes->size(); i += 4099) (*bytes)[i] = static_cast<char>('a' + i % 23);
        *bytes += "Open the file";
        // The views are taken only after the append above, which may move the string's buffer and
        // would leave earlier views dangling.
        const std::string_view huge = std::string_view(*bytes).substr(0, length);
        const std::string_view after = std::string_view(*bytes).substr(length);
        std::vector<Entry> rows;
        // Row 1 is the untranslated one to look up; the other five have different translations,
        // just enough to fill the list.
        for (int i = 0; i < 6; ++i) rows.push_back({"H" + std::to_string(i), "", i ? "Huge " + std::to_string(i) : ""});
        rows.push_back({"A", "", ""});
        rows.push_back({"B", "Open the files", "Ouvrir les fichiers"});
        TranslationTable table = tableOf(rows);
        table.shareBytes(EnglishColumn, bytes);
        for (std::size_t row = 1; row <= 6; ++row) table.setCell(EnglishColumn, row, huge);
        table.setCell(EnglishColumn, 7, after);
        const SuggestionIndex index = indexOf(table);
        const std::vector<Suggestion> suggestions = index.suggestionsFor(1, table);
        ASSERT_EQ(suggestions.size(), SuggestionIndex::maximumSuggestions);
        EXPECT_EQ(suggestions.front().row, 2u);
        // Compared inside EXPECT_TRUE so that a failure does not print two texts of 16 MiB.
        EXPECT_TRUE(suggestions.front().english == huge);
        // Row 7 was indexed after the huge text. Finding its neighbour at 1 edit in 14 letters
        // shows that its own text is still read correctly.
        EXPECT_EQ(shown(index.suggestionsFor(7, table)), "92 Ouvrir les fichiers");
    }
}

// Two long texts a letter apart: alike, but too long to measure (the
// measure costs their lengths multiplied). The same text is still offered.
TEST(Suggestions, CompareNoTextLongerThanTheLimit) {
    for (const std::size_t length : {SuggestionIndex::longestCompared, SuggestionIndex::longestCompared + 1,
                                     std::size_t{40'000}}) {
        SCOPED_TRACE("length " + std::to_string(length));
        const std::string text(length, 'x');
        // Dropping the first x and appending a y keeps the length and changes only the last
        // letter, so the distance is 1. Rounding down makes that 99, never 100.
        const std::string other = text.substr(1) + "y";
        const TranslationTable table =
            tableOf({{"A", text, ""}, {"B", other, "Autre"}, {"C", text, "Pareil"}, {"D", "Open", ""}});
        const SuggestionIndex index = indexOf(table);
        // "Autre" depends on the measure and disappears one letter past the limit. "Pareil"
        // belongs to the same text and is offered at every length.
        EXPECT_EQ(shown(index.suggestionsFor(1, table)),
                  length <= SuggestionIndex::longestCompared ? "100 Pareil | 99 Autre" : "100 Pareil");
    }
}

TEST(IdenticalFill, FillsEmptyTranslationsWithTheMostFrequentOfTheSameEnglishText) {
    const TranslationTable table = tableOf({
        {"A", "Open", "Ouvre"},     // 1
        {"B", "Open", "Ouvrir"},    // 2
        {"C", "Open", ""},          // 3 filled: Ouvrir is more frequent
        {"D", "Open", "Ouvrir"},    // 4
        {"E", "Save", "Sauver"},    // 5
        {"F", "Save", "Garder"},    // 6 a tie: the first met wins
        {"G", "Save", ""},          // 7 filled
        {"H", "Quit", ""},          // 8 nothing to take from
        {"", "Quit", "Quitter"},    // 9 no entry: gives nothing
        {"I", "Open ", ""},         // 10 another text
        {"J", "", ""},              // 11 empty English
        {"K", "", "x"},             // 12
    });
    const std::vector<FilledTranslation> fills = fillFromIdenticalEnglish(table);
    // Only rows 3 and 7 are filled. Row 8 finds its text only in a row without an identifier, the
    // trailing space in row 10 makes it a different text, and row 11 must not take "x" from row
    // 12, since empty English texts do not count as identical.
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].row, 3u);
    EXPECT_EQ(fills[0].translation, "Ouvrir");
    EXPECT_EQ(fills[1].row, 7u);
    EXPECT_EQ(fills[1].translation, "Sauver");
}

}  // namespace
