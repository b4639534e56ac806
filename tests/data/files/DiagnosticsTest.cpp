/*
 * Checks the functions that trace a merge back to line numbers in the language file.
 * unmatchedLineNumbers answers for the lines the merge could not place, translationLineNumbers for
 * the text each table row holds. Both get the file's text again, apart from the merge, so it may
 * have changed since. The merge tests write the files, set the headers, load the reference and
 * only then merge the language.
 */
#include "data/files/Diagnostics.h"
#include "data/files/LoadAndSave.h"
#include "data/table/TranslationTable.h"
#include "platform/IdentifierCollator.h"
#include "platform/TextCodec.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

using namespace torvel::data;
using Lines = std::vector<std::string>;
using Numbers = std::vector<std::size_t>;

namespace {

TEST(UnmatchedLineNumbers, CountsLinesAsTheFileFormatSplitsThem) {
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
    initHeaders(table);
    ASSERT_EQ(reloadReference(table, folder.path()), std::nullopt);
    static const torvel::platform::TextCodec codec("UTF-8");
    const torvel::platform::IdentifierCollator collator("en_US", codec);
    const MergeResult merge = mergeLanguage(table, folder.path(), "French", collator);
    // The line with open matches OPEN despite its letter case and is not dropped. Whole lines are
    // kept, in file order and with repeats, so the two GONE lines can be told apart as 4 and 6.
    ASSERT_EQ(merge.unmatched, (Lines{"GONE Parti", "GONE Parti", "GONE2 x"}));
    EXPECT_EQ(unmatchedLineNumbers(french, merge.unmatched), (Numbers{4, 6, 7}));
}

// A table as the window has it once French is chosen: the reference below
// (rows 1 to 3) merged with `french`.
struct MergedFolder {
    // Both files are written before anything reads the folder, and the reference is loaded first
    // because the merge matches against its rows. Fatal googletest assertions cannot be used in a
    // constructor, so a failed load is reported but the test goes on.
    explicit MergedFolder(const std::string& french) {
        folder.write("English.txt", "Reference\r\n\r\nA Alpha\r\nB Beta\r\nC Gamma\r\n");
        folder.write("French.txt", french);
        initHeaders(table);
        EXPECT_EQ(reloadReference(table, folder.path()), std::nullopt);
        EXPECT_EQ(mergeLanguage(table, folder.path(), "French", collator).error, std::nullopt);
    }

    static inline const torvel::platform::TextCodec codec{"UTF-8"};
    const torvel::platform::IdentifierCollator collator{"en_US", codec};
    torvel::test::TestFolder folder;
    TranslationTable table;
};

TEST(TranslationLineNumbers, PointAtTheLineWhoseTextEachRowHolds) {
    struct Case {
        const char* name;
        std::string french;
        Numbers expected;  // rows 0 (the header) to 3
    };
    const Case cases[] = {
        {"header lines count", "H1\r\nH2\r\n\r\nA a\r\nB b\r\nC c\r\n", {0, 4, 5, 6}},
        {"lines in another order than the rows", "H\n\nC c\nA a\n", {0, 4, 0, 3}},
        {"a later line for the same row wins, in any letter case", "H\n\nA a\nB b\na a2\nA a3\n",
         {0, 6, 4, 0}},
        {"the same line twice: the later", "H\n\nA a\nA a\n", {0, 4, 0, 0}},
        {"unmatched lines write no row", "H\n\nX x\nB b\nY y\n", {0, 0, 4, 0}},
        {"an empty translation is written too", "H\n\nA \n", {0, 3, 0, 0}},
        {"a line for the header row", "H\n\nident Kopf\nA a\n", {3, 4, 0, 0}},
        {"lone CR and LF break lines too", "H\r\rA a\nB b\rC c", {0, 3, 4, 5}},
        {"no entry lines", "H\n\n", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MergedFolder merged(c.french);
        EXPECT_EQ(translationLineNumbers(c.french, merged.table, merged.collator), c.expected);
    }
}

// The file may have changed between the merge and the reading of it again:
// a number is only given where that line still holds the row's text.
TEST(TranslationLineNumbers, GiveNoLineForATextTheFileNoLongerHolds) {
    const MergedFolder merged("H\n\nA a\nB b\nC c\n");
    const torvel::platform::IdentifierCollator& collator = merged.collator;
    EXPECT_EQ(translationLineNumbers("H\n\nA a\nB changed\nC c\n", merged.table, collator),
              (Numbers{0, 3, 0, 5}));
    EXPECT_EQ(translationLineNumbers("H\nadded\n\nC c\nA a\n", merged.table, collator),
              (Numbers{0, 5, 0, 4}));
    EXPECT_EQ(translationLineNumbers("H\nA a\nB b\n", merged.table, collator), (Numbers{0, 0, 0, 0}))
        << "no header end: no entry lines";
}

// Rows found again as a merge across two encodings found them: a UTF-8
// reference, a windows-1251 language file.
TEST(TranslationLineNumbers, FindRowsThroughEachFilesCodec) {
    using torvel::platform::TextCodec;
    const TextCodec& utf8 = TextCodec::forEncoding("UTF-8");
    torvel::platform::IdentifierCollator collator("en_US", utf8);
    TranslationTable table;
    // The table mixes encodings by column: identifiers are in the reference's UTF-8, translations
    // in the language file's windows-1251.
    table.setCell(IdentColumn, 1, "\xD0\x98\xD0\x9C\xD0\xAF");  // "ИМЯ"
    table.setCell(TranslationColumn, 1, "\xC8\xE2\xE0\xED");    // "Иван"
    table.setCell(IdentColumn, 2, "B");
    const std::string french = "H\r\n\r\n\xE8\xEC\xFF \xC8\xE2\xE0\xED\r\n";  // "имя Иван"
    EXPECT_EQ(translationLineNumbers(french, table, collator, utf8, TextCodec::forEncoding("windows-1251")),
              (Numbers{0, 3, 0}));
    // Without the codecs the identifier's windows-1251 bytes find no row, even though the
    // translation's bytes equal those in row 1.
    EXPECT_EQ(translationLineNumbers(french, table, collator), (Numbers{0, 0, 0}));
}

}  // namespace
