/*
 * Checks that dropped entry lines are traced back to their line numbers in the file's text, first
 * on hand-written texts and then on what a real merge reports. Numbers start at 1 and count header
 * lines, and 0 marks a line that was not found.
 */
#include "data/Diagnostics.h"
#include "data/Operations.h"
#include "data/TranslationTable.h"
#include "platform/IdentifierCollator.h"
#include "platform/TextCodec.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

using namespace torvel::data;
using Lines = std::vector<std::string>;
using Numbers = std::vector<std::size_t>;

namespace {

TEST(UnmatchedLineNumbers, CountsLinesAsTheFileFormatSplitsThem) {
    // `expected` runs parallel to `unmatched`, one number for each dropped line.
    struct Case {
        const char* name;
        std::string_view text;
        Lines unmatched;
        Numbers expected;
    };
    const Case cases[] = {
        {"header lines count", "H1\r\nH2\r\n\r\nA a\r\nX x\r\n", {"X x"}, {5}},
        {"lone CR and LF break lines too", "H\r\rA a\nB b\rX x\n", {"X x"}, {5}},
        {"LF CR is two breaks", "H\n\nA a\n\rX x", {"X x"}, {5}},
        {"a header line equal to a dropped line is not it", "X x\r\n\r\nA a\r\nX x\r\n", {"X x"}, {4}},
        {"a line dropped twice is found twice", "H\n\nX x\nA a\nX x\n", {"X x", "X x"}, {3, 5}},
        {"an empty entry line", "H\n\nA a\n\n", {""}, {4}},
        {"a line the file no longer holds", "H\n\nA a\nX x\n", {"X x", "Y y"}, {4, 0}},
        {"a file without its header's end", "H\nX x\n", {"X x"}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(unmatchedLineNumbers(c.text, c.unmatched), c.expected);
    }
}

// The numbers must point at the very lines the merge dropped, whatever
// letter case or duplicates the file holds.
TEST(UnmatchedLineNumbers, PointAtTheLinesAMergeDropped) {
    torvel::test::TestFolder folder;
    folder.write("English.txt", "Reference\r\n\r\nOPEN Open\r\nSAVE Save\r\n");
    const std::string french =
        "French\r\n\r\nopen Ouvrir\r\nGONE Parti\r\nSAVE Enregistrer\r\nGONE Parti\r\nGONE2 x\r\n";
    folder.write("French.txt", french);
    TranslationTable table;
    std::string language;
    initHeaders(table);
    ASSERT_EQ(reloadReference(table, folder.path()), std::nullopt);
    static const torvel::platform::TextCodec codec("UTF-8");
    const torvel::platform::IdentifierCollator collator("en_US", codec);
    const MergeResult merge = loadLanguage(table, language, "French", folder.path(), collator);
    // Checked first, since the numbers below mean something only for these lines. "open" matches
    // OPEN and is not dropped; the repeated GONE line stays twice and so gets both 4 and 6.
    ASSERT_EQ(merge.unmatched, (Lines{"GONE Parti", "GONE Parti", "GONE2 x"}));
    EXPECT_EQ(unmatchedLineNumbers(french, merge.unmatched), (Numbers{4, 6, 7}));
}

}  // namespace
