/*
 * Exercises loading the reference, merging a language file into the table, reloading both and
 * saving, against real files in a temporary folder. The reference must be loaded before a
 * language, because a merge finds rows by the identifiers the reference put in column 0. Row 0
 * holds the column headers, so entry n of a file is table row n. The current language name is
 * shared state: merging the same name again keeps texts the file lacks, while another name starts
 * from an empty column.
 */
#include "data/Operations.h"
#include "data/TranslationTable.h"
#include "platform/IdentifierCollator.h"
#include "platform/TextCodec.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace torvel::data;
using torvel::platform::IdentifierCollator;
using torvel::platform::TextCodec;
using torvel::test::TestFolder;

namespace {

const TextCodec& utf8() {
    static TextCodec codec("UTF-8");
    return codec;
}

// Built on first use and shared by the tests. The codec is complete before the collator is, so it
// is also destroyed after it.
const IdentifierCollator& collator() {
    static IdentifierCollator c("en_US", utf8());
    return c;
}

// Column `column` of rows 0 to rowCount - 1, for comparing whole columns.
std::vector<std::string> column(const TranslationTable& table, int column) {
    std::vector<std::string> cells;
    for (std::size_t row = 0; row < table.rowCount(); ++row) cells.emplace_back(table.cell(column, row));
    return cells;
}

using Cells = std::vector<std::string>;

// Each test gets a fresh folder, table and language, so no text or file carries over from one test
// to the next.
class Workspace : public ::testing::Test {
protected:
    Workspace() { initHeaders(table); }
    // Replaces English.txt and loads it. The result is the error text, or nullopt on success.
    std::optional<std::string> reloadEnglish(std::string_view text) {
        folder.write("English.txt", text);
        return reloadReference(table, folder.path());
    }
    // The load updates `language` through its reference, so a second call with the same name
    // counts as merging the current language again.
    MergeResult choose(std::string_view name) {
        return loadLanguage(table, language, name, folder.path(), collator());
    }
    TestFolder folder;
    TranslationTable table;
    std::string language;
};

TEST_F(Workspace, ReloadFillsIdentifiersAndEnglishInFileOrder) {
    // A line splits at its first space. "no-space" has none and becomes a text with an empty
    // identifier, and " A" has its space in front, which gives an empty identifier and the text A.
    EXPECT_EQ(reloadEnglish("Header line\r\nmore\r\n\r\nA Open file\r\nB Close\r\nno-space\r\n A\r\n"),
              std::nullopt);
    EXPECT_EQ(table.rowCount(), 5u);
    EXPECT_EQ(column(table, 0), (Cells{"Ident", "A", "B", "", ""}));
    EXPECT_EQ(column(table, 1), (Cells{"English", "Open file", "Close", "no-space", "A"}));
}

TEST_F(Workspace, ReloadOfHeaderOnlyFileLeavesOnlyTheHeaderRow) {
    EXPECT_EQ(reloadEnglish("h\r\n\r\n"), std::nullopt);
    EXPECT_EQ(table.rowCount(), 1u);
}

TEST_F(Workspace, MissingReferenceChangesNothingAndSaysNothing) {
    table.setCell(EnglishColumn, 1, "before");
    EXPECT_EQ(reloadReference(table, folder.path()), std::nullopt);
    // Three is the row count before any reference is loaded; a missing file must not shrink it.
    EXPECT_EQ(table.rowCount(), 3u);
    EXPECT_EQ(table.cell(EnglishColumn, 1), "before");
}

TEST_F(Workspace, UnreadableReferenceChangesNothingAndSaysWhy) {
    reloadEnglish("h\n\nA a\n");
    std::filesystem::remove(folder / "English.txt");
    std::filesystem::create_directory(folder / "English.txt");  // opens, but cannot be read
    EXPECT_EQ(reloadReference(table, folder.path()), "English.txt could not be read: Is a directory.");
    EXPECT_EQ(column(table, 1), (Cells{"English", "a"}));
}

// The row count and identifiers stay as they were, and only the English texts go. A language merge
// after such a failure can therefore still find its rows.
TEST_F(Workspace, ReferenceWithoutEmptyLineEmptiesEnglishOnly) {
    reloadEnglish("h\n\nA a\nB b\n");
    EXPECT_EQ(reloadEnglish("only\nheader lines\n"),
              "English.txt has no empty line after its header; nothing was loaded.");
    EXPECT_EQ(table.rowCount(), 3u);
    EXPECT_EQ(column(table, 0), (Cells{"Ident", "A", "B"}));
    EXPECT_EQ(column(table, 1), (Cells{"English", "", ""}));
    EXPECT_EQ(reloadEnglish(""), "English.txt has no empty line after its header; nothing was loaded.");
}

// A shorter reference lowers the row count but does not clear the rows beyond it. Their
// translations belong to the row number, not the identifier: "old C" was typed beside C and comes
// back in row 3 beside Z.
TEST_F(Workspace, ShrinkThenGrowBringsBackTranslationsOfHiddenRows) {
    reloadEnglish("h\n\nA a\nB b\nC c\n");
    table.setCell(TranslationColumn, 3, "old C");
    reloadEnglish("h\n\nA a\n");
    EXPECT_EQ(table.rowCount(), 2u);
    reloadEnglish("h\n\nX x\nY y\nZ z\n");
    EXPECT_EQ(table.cell(IdentColumn, 3), "Z");
    EXPECT_EQ(table.cell(TranslationColumn, 3), "old C");
}

TEST_F(Workspace, MergeFillsRowsByIdentifierIgnoringCase) {
    reloadEnglish("h\n\nOPEN Open\nClose Close\nSave Save\n");
    folder.write("French.txt", "French header\r\n\r\nopen Ouvrir\r\nCLOSE Fermer\r\n");
    MergeResult merge = choose("French");
    EXPECT_EQ(merge.error, std::nullopt);
    EXPECT_TRUE(merge.unmatched.empty());
    EXPECT_EQ(language, "French");
    // Save has no line in the file, so its cell stays empty, and that is no error.
    EXPECT_EQ(column(table, 2), (Cells{"French", "Ouvrir", "Fermer", ""}));
}

TEST_F(Workspace, MergeCollectsUnmatchedLinesInFileOrderWithDuplicates) {
    reloadEnglish("h\n\nA a\n");
    folder.write("de.txt", "h\n\nZZ eins\nA x\nZZ eins\n\nnospace\n");
    MergeResult merge = choose("de");
    // The empty line and "nospace" both have an empty identifier, which this reference lacks, so
    // they are reported whole. In the report below each line ends with CR LF, and the empty one
    // shows as a bare line break.
    EXPECT_EQ(merge.unmatched, (Cells{"ZZ eins", "ZZ eins", "", "nospace"}));
    EXPECT_EQ(unmatchedReport(merge.unmatched),
              "Some values were not found in original english file and were deleted:\r\n"
              "ZZ eins\r\nZZ eins\r\n\r\nnospace\r\n");
}

// The reference gives rows 1 to 4: A, A, B and an empty identifier. The single "A un" goes to row
// 1 and leaves row 2 empty, while both B lines meet in row 3, where "trois" stays.
TEST_F(Workspace, MergeMatchesTheHeaderRowAndTheFirstOfDuplicates) {
    reloadEnglish("h\n\nA first\nA second\nB b\n\n");
    folder.write("fr.txt", "h\n\niDeNt Header text\nA un\nB deux\nB trois\n\n");
    MergeResult merge = choose("fr");
    EXPECT_TRUE(merge.unmatched.empty());
    // "Ident" matches row 0; a later line overwrites an earlier one; the
    // empty line fills the first row with an empty identifier.
    EXPECT_EQ(column(table, 2), (Cells{"Header text", "un", "", "trois", ""}));
}

// A save must load back as it was, whatever the reference repeats.
TEST_F(Workspace, SaveReloadSaveKeepsTheBytesOfRepeatedIdentifiers) {
    struct Case {
        const char* name;
        const char* english;
        std::vector<std::string> texts;  // column 2 below the header
    };
    // Each case leaves some of the repeated rows empty, so a load that simply filled the first
    // match would move texts to other rows.
    const Case cases[] = {
        {"case variants", "h\n\nMENU_OPEN Open\nmenu_open open\nB b\n", {"Ouvrir", "", "bé"}},
        {"exact duplicates", "h\n\nA a\nA a\nA a\n", {"", "deux", ""}},
        {"an empty identifier twice", "h\n\n\nA a\n\n", {"", "un", "fin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reloadEnglish(c.english);
        language.clear();
        // From the second case on, this merges the French.txt the case before saved. The loop
        // below then sets each row under the header, so none of its texts remain.
        choose("French");
        for (std::size_t row = 0; row < c.texts.size(); ++row)
            table.setCell(TranslationColumn, row + 1, c.texts[row]);
        saveLanguage(table, folder.path(), "French");
        const std::string first = folder.read("French.txt");

        language.clear();  // a fresh choice empties column 2 first
        EXPECT_TRUE(choose("French").unmatched.empty());
        // Row 0 holds the language name, so it goes in front of the texts.
        EXPECT_EQ(column(table, 2), [&] {
            Cells expected{"French"};
            expected.insert(expected.end(), c.texts.begin(), c.texts.end());
            return expected;
        }());
        // Saving what was just loaded must give the same bytes, or a file would change without an
        // edit.
        saveLanguage(table, folder.path(), "French");
        EXPECT_EQ(folder.read("French.txt"), first);
    }
}

TEST_F(Workspace, MissingLanguageFileMakesItCurrentSilently) {
    reloadEnglish("h\n\nA a\n");
    MergeResult merge = choose("Klingon");
    EXPECT_EQ(merge.error, std::nullopt);
    EXPECT_TRUE(merge.unmatched.empty());
    EXPECT_EQ(language, "Klingon");
    EXPECT_EQ(table.cell(TranslationColumn, 0), "Klingon");
}

// Unlike a missing file this is reported, yet the language still becomes the current one.
TEST_F(Workspace, LanguageWithoutEmptyLineMergesNothingAndSaysWhy) {
    reloadEnglish("h\n\nA a\n");
    folder.write("fr.txt", "A un\n");
    MergeResult merge = choose("fr");
    EXPECT_EQ(merge.error, "fr.txt has no empty line after its header; nothing was loaded.");
    EXPECT_EQ(language, "fr");
    EXPECT_EQ(table.cell(TranslationColumn, 1), "");
}

TEST_F(Workspace, ChoosingAnotherLanguageCarriesNoTextsOver) {
    reloadEnglish("h\n\nA a\nB b\n");
    folder.write("fr.txt", "h\n\nA un\nB deux\n");
    folder.write("de.txt", "h\n\nA eins\n");
    choose("fr");
    choose("de");
    // de.txt has no line for B, so a leftover "deux" would show in the last cell.
    EXPECT_EQ(column(table, 2), (Cells{"de", "eins", ""}));
}

TEST_F(Workspace, MergingTheCurrentLanguageAgainKeepsEditsInRowsTheFileLacks) {
    reloadEnglish("h\n\nA a\nB b\n");
    folder.write("fr.txt", "h\n\nA un\n");
    choose("fr");
    table.setCell(TranslationColumn, 1, "edited A");
    table.setCell(TranslationColumn, 2, "edited B");
    // Row 1 is in the file, so its edit is overwritten with "un". Row 2 is not, so its edit
    // survives this reload and the second choice of fr below.
    ReloadResult again = reload(table, language, folder.path(), collator());
    EXPECT_EQ(again.referenceError, std::nullopt);
    EXPECT_EQ(column(table, 2), (Cells{"fr", "un", "edited B"}));
    choose("fr");
    EXPECT_EQ(table.cell(TranslationColumn, 2), "edited B");
}

TEST_F(Workspace, ReloadMergesTheLanguageEvenWhenTheReferenceFails) {
    reloadEnglish("h\n\nA a\n");
    folder.write("fr.txt", "h\n\nA un\nX unmatched\n");
    choose("fr");
    // Cleared so that "un" can only come back through a new merge.
    table.setCell(TranslationColumn, 1, "");
    // This reference fails but leaves identifier A in row 1, which is what "A un" needs to find
    // its row.
    folder.write("English.txt", "no header end");
    ReloadResult result = reload(table, language, folder.path(), collator());
    EXPECT_TRUE(result.referenceError.has_value());
    EXPECT_EQ(table.cell(TranslationColumn, 1), "un");
    EXPECT_EQ(result.merge.unmatched, (Cells{"X unmatched"}));
}

TEST_F(Workspace, EmptyLanguageNameMergesTheDotTxtFileAndLeavesNoLanguage) {
    reloadEnglish("h\n\nA a\n");
    folder.write(".txt", "h\n\nA hidden\n");
    choose("");
    EXPECT_EQ(language, "");
    EXPECT_EQ(table.cell(TranslationColumn, 0), "");
    EXPECT_EQ(table.cell(TranslationColumn, 1), "hidden");
    reload(table, language, folder.path(), collator());  // does not merge it again
    EXPECT_EQ(table.cell(TranslationColumn, 1), "hidden");
}

TEST_F(Workspace, AnyBytesSurviveLoadAndMerge) {
    std::string english = "h\n\n";
    std::string french = "h\n\n";
    std::vector<std::string> texts;
    // For a given i, b runs through each byte value from 1 to 255 once, starting at i + 2 and
    // ending at i + 1; without CR and LF 253 bytes remain. The shift moves each start: i = 30
    // begins the text with a space and i = 31 ends it with one, so neither splitting nor trimming
    // may eat it.
    for (int i = 0; i < 64; ++i) {
        std::string text;
        for (int b = 1; b < 256; ++b) {
            char c = static_cast<char>((b + i) % 255 + 1);  // every byte but NUL, CR and LF
            if (c != '\r' && c != '\n') text += c;
        }
        texts.push_back(text);
        english += "K" + std::to_string(i) + " e\n";
        french += "K" + std::to_string(i) + " " + text + "\n";
    }
    reloadEnglish(english);
    folder.write("bin.txt", french);
    choose("bin");
    // ASSERT stops at the first difference, as each failure would print two long binary texts.
    for (std::size_t i = 0; i < texts.size(); ++i) ASSERT_EQ(table.cell(TranslationColumn, i + 1), texts[i]);
}

}  // namespace

namespace {

TEST_F(Workspace, HugeLineAndBinaryJunkAreKeptByteForByte) {
    // One line of 100 MiB, to show that no line length limit cuts a text. The tab and the FF byte
    // inside must survive as well.
    std::string huge(100 * 1024 * 1024, 'x');
    huge[12345] = '\xff';
    huge[777] = '\t';
    std::string junk = "J1 \x80\x81\xfe\xff\x1b[0m\x01";
    reloadEnglish("h\n\nBIG " + huge + "\n" + junk + "\n");
    ASSERT_EQ(table.rowCount(), 3u);
    // Compared inside EXPECT_TRUE, because a failed EXPECT_EQ would print both huge strings.
    EXPECT_TRUE(table.cell(EnglishColumn, 1) == huge);
    EXPECT_EQ(table.cell(EnglishColumn, 2), "\x80\x81\xfe\xff\x1b[0m\x01");
}

}  // namespace
