/*
 * Checks how alike two English texts are judged, which translations a row is offered, and which
 * empty translations can be filled from rows with the same English text. The suggestion tests
 * snapshot a table, build an index from the snapshot, then ask about one row while passing the
 * table again. English texts come from the index, translations from the table as it stands when
 * asked.
 */
#include "data/IdenticalFill.h"
#include "data/Similarity.h"
#include "data/SuggestionIndex.h"
#include "data/TranslationTable.h"

#include "EntryTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace torvel::data;

namespace {

using torvel::test::Entry;
using torvel::test::tableOf;

SuggestionIndex indexOf(const TranslationTable& table) {
    // A build told to stop gives no index; no stop token is passed here, so the result is
    // dereferenced unchecked.
    return *SuggestionIndex::build(SuggestionIndex::Snapshot::of(table));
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

// The expected percentages are the part of the longer text that needs no edit, rounded down:
// "kitten" and "sitting" are 3 edits apart and the longer has 7 characters, so 4 of 7 gives 57.
// Both argument orders must give the same distance.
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
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + std::string(c.b));
        EXPECT_EQ(editDistance(c.a, c.b, 100), c.distance);
        EXPECT_EQ(editDistance(c.b, c.a, 100), c.distance);
        EXPECT_EQ(similarityPercent(c.a, c.b), c.percent);
    }
    // A band narrower than the distance says only that it is beyond.
    EXPECT_EQ(editDistance("kitten", "sitting", 2), 3u);
    // With a minimum of 70, a pair that misses it need only come out below 70, not at its exact
    // 57.
    EXPECT_LT(similarityPercent("kitten", "sitting", 70), 70);
}

// A range is a start and an excluded end in the first text: "the" in "Copy the text" is 5 to 8.
// Equal texts give no range.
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

// Row 1 is not offered its own "Ouvrir le fichier", though row 6 has it too, and row 2 gets that
// text once from rows 1 and 6. For row 9, "Open a file" is 4 edits away, 8 of 12 or 66 percent,
// and is left out; for row 3 it reaches 10 of 14, 71 percent, and stays.
TEST(Suggestions, RankIdenticalThenSimilarBestFirstAndLeaveOutTheDissimilarAndEmpty) {
    const TranslationTable table = tableOf(entries);
    const SuggestionIndex index = indexOf(table);
    struct Case {
        std::size_t row;
        std::string expected;
    };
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

// All eight sources score 100, so the tie keeps row order: rows 1 to 5 fill the limit and
// "Imprimer 4" from row 5 comes last.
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

// Both edits come after the only build. Emptying row 3 takes its 85 percent suggestion from row 9,
// and row 8's new translation stays away from row 5, whose English text differs too much.
TEST(Suggestions, FollowTranslationsTypedAfterTheBuild) {
    TranslationTable table = tableOf(entries);
    const SuggestionIndex index = indexOf(table);
    table.setCell(TranslationColumn, 8, "Fermer la fenêtre");
    table.setCell(TranslationColumn, 3, "");
    EXPECT_EQ(shown(index.suggestionsFor(9, table)), "92 Ouvrir le fichier | 92 Ouvre le fichier");
    EXPECT_EQ(shown(index.suggestionsFor(5, table)), "");
}

// English texts loaded from a file stay in its bytes; the index built from
// them keeps reading its texts after the table has moved on to another file.
TEST(Suggestions, OutliveTheEnglishTextsTheyWereBuiltFrom) {
    TranslationTable table = tableOf(entries);
    auto english = std::make_shared<const std::string>("Open the file\nOpen the files\n");
    table.shareBytes(EnglishColumn, english);
    // The first text takes positions 0 to 12 and its line break 13, so the second starts at 14.
    table.setCell(EnglishColumn, 1, std::string_view(*english).substr(0, 13));
    table.setCell(EnglishColumn, 3, std::string_view(*english).substr(14, 14));
    english.reset();
    const SuggestionIndex index = indexOf(table);

    auto other = std::make_shared<const std::string>("Something else entirely, row after row");
    table.shareBytes(EnglishColumn, other);
    // Every English cell now holds the same text. An index reading them from the table would find
    // all rows identical, so the scores below prove that it reads its own.
    for (std::size_t row = 1; row < table.rowCount(); ++row) table.setCell(EnglishColumn, row, *other);
    const std::vector<Suggestion> suggestions = index.suggestionsFor(2, table);
    ASSERT_FALSE(suggestions.empty());
    EXPECT_EQ(suggestions.front().english, "Open the file");
    EXPECT_EQ(shown(suggestions), "100 Ouvrir le fichier | 100 Ouvre le fichier | 92 Ouvrir les fichiers | 76 Ouvrir un fichier");
}

// The stop is requested before the build starts, so even the earliest request must be noticed.
TEST(Suggestions, ABuildStoppedBeforeItEndsGivesNoIndex) {
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(SuggestionIndex::build(SuggestionIndex::Snapshot::of(tableOf(entries)), stop.get_token()));
}

// The table is const: the fills are only returned, in row order, for the caller to write. English
// texts must match exactly, so the trailing space keeps row 10 out, and row 11 gets nothing
// although row 12 pairs an empty English text with a translation.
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
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].row, 3u);
    EXPECT_EQ(fills[0].translation, "Ouvrir");
    EXPECT_EQ(fills[1].row, 7u);
    EXPECT_EQ(fills[1].translation, "Sauver");
}

}  // namespace
