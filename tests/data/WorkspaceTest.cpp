/*
 * Runs a session against real files in a test folder: it loads the reference, merges a language
 * file into the translation column, edits, saves and lists languages. The usual path is to write
 * English.txt, reload it to set up rows and identifiers, choose a language so that its lines find
 * their rows by identifier, and then compare whole columns, unmatched lines or worded errors. Rows
 * must exist before a merge, since lines without a matching row are only reported.
 */
#include "data/files/LoadAndSave.h"
#include "data/table/TranslationTable.h"
#include "data/Workspace.h"

#include "Succeeded.h"
#include "TestCollator.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace torvel::data;
using torvel::test::TestFolder;
using torvel::test::succeeded;
using torvel::test::testCollator;

namespace {

// Column `column` of rows 0 to rowCount - 1, for comparing whole columns.
std::vector<std::string> column(const TranslationTable& table, int column) {
    std::vector<std::string> cells;
    for (std::size_t row = 0; row < table.rowCount(); ++row) cells.emplace_back(table.cell(column, row));
    return cells;
}

using Cells = std::vector<std::string>;

// The worded error, as both front ends show it.
std::optional<std::string> message(const std::optional<FileError>& error) {
    if (!error) return std::nullopt;
    return describe(*error);
}

// Gives each test its own folder and a session on it. Tests see the table only as const and edit
// through the session, which keeps the unsaved state and the figures in step with the cells.
class WorkspaceTest : public ::testing::Test {
protected:
    std::optional<std::string> reloadEnglish(std::string_view text) {
        folder.write("English.txt", text);
        return message(session.reloadReference());
    }
    MergeResult choose(std::string_view name) { return session.chooseLanguage(name); }
    // Declared before the session, which takes its path when constructed; being destroyed in
    // reverse order, the folder also outlasts the session.
    TestFolder folder;
    Workspace session{folder.path(), testCollator()};
    // A reference, like language below, so it shows the session's state after every call without
    // being fetched again.
    const TranslationTable& table = session.table();
    const std::string& language = session.language();
};

// The body starts after the first empty line, here the third. A line without a space has no
// identifier and goes whole into the English column; " A" splits at its leading space into an
// empty identifier and "A". The last line break adds no row, so four lines and the header make 5.
TEST_F(WorkspaceTest, ReloadFillsIdentifiersAndEnglishInFileOrder) {
    EXPECT_EQ(reloadEnglish("Header line\r\nmore\r\n\r\nA Open file\r\nB Close\r\nno-space\r\n A\r\n"),
              std::nullopt);
    EXPECT_EQ(table.rowCount(), 5u);
    EXPECT_EQ(column(table, 0), (Cells{"Ident", "A", "B", "", ""}));
    EXPECT_EQ(column(table, 1), (Cells{"English", "Open file", "Close", "no-space", "A"}));
}

TEST_F(WorkspaceTest, ReloadOfHeaderOnlyFileLeavesOnlyTheHeaderRow) {
    EXPECT_EQ(reloadEnglish("h\r\n\r\n"), std::nullopt);
    EXPECT_EQ(table.rowCount(), 1u);
}

// A reference that is not there counts as no error, and the rows loaded before stay usable.
TEST_F(WorkspaceTest, MissingReferenceChangesNothingAndSaysNothing) {
    reloadEnglish("h\n\nA before\nB b\n");
    std::filesystem::remove(folder / "English.txt");
    EXPECT_EQ(session.reloadReference(), std::nullopt);
    EXPECT_EQ(table.rowCount(), 3u);
    EXPECT_EQ(table.cell(EnglishColumn, 1), "before");
}

TEST_F(WorkspaceTest, UnreadableReferenceChangesNothingAndSaysWhy) {
    reloadEnglish("h\n\nA a\n");
    std::filesystem::remove(folder / "English.txt");
    std::filesystem::create_directory(folder / "English.txt");  // opens, but cannot be read
    EXPECT_EQ(message(session.reloadReference()), "English.txt could not be read: Is a directory.");
    EXPECT_EQ(column(table, 1), (Cells{"English", "a"}));
}

// Failing on the format differs from failing to read: the English texts are emptied, while rows
// and identifiers stay. An empty file counts as having no empty line.
TEST_F(WorkspaceTest, ReferenceWithoutEmptyLineEmptiesEnglishOnly) {
    reloadEnglish("h\n\nA a\nB b\n");
    EXPECT_EQ(reloadEnglish("only\nheader lines\n"),
              "English.txt has no empty line after its header; nothing was loaded.");
    EXPECT_EQ(table.rowCount(), 3u);
    EXPECT_EQ(column(table, 0), (Cells{"Ident", "A", "B"}));
    EXPECT_EQ(column(table, 1), (Cells{"English", "", ""}));
    EXPECT_EQ(reloadEnglish(""), "English.txt has no empty line after its header; nothing was loaded.");
}

// Kept translations belong to row positions, not identifiers: "old C" comes back in row 3 although
// that row is now called "Z".
TEST_F(WorkspaceTest, ShrinkThenGrowBringsBackTranslationsOfHiddenRows) {
    reloadEnglish("h\n\nA a\nB b\nC c\n");
    session.setTranslation(3, "old C");
    reloadEnglish("h\n\nA a\n");
    EXPECT_EQ(table.rowCount(), 2u);
    reloadEnglish("h\n\nX x\nY y\nZ z\n");
    EXPECT_EQ(table.cell(IdentColumn, 3), "Z");
    EXPECT_EQ(table.cell(TranslationColumn, 3), "old C");
}

// "Save" has no line in the file and stays empty without being reported; only lines of the file
// that lack a row count as unmatched.
TEST_F(WorkspaceTest, MergeFillsRowsByIdentifierIgnoringCase) {
    reloadEnglish("h\n\nOPEN Open\nClose Close\nSave Save\n");
    folder.write("French.txt", "French header\r\n\r\nopen Ouvrir\r\nCLOSE Fermer\r\n");
    MergeResult merge = choose("French");
    EXPECT_EQ(merge.error, std::nullopt);
    EXPECT_TRUE(merge.unmatched.empty());
    EXPECT_EQ(language, "French");
    EXPECT_EQ(column(table, 2), (Cells{"French", "Ouvrir", "Fermer", ""}));
}

// Unmatched lines are kept whole and repeated as often as they occur. The empty line and "nospace"
// both have an empty identifier, which no row of this reference has.
TEST_F(WorkspaceTest, MergeCollectsUnmatchedLinesInFileOrderWithDuplicates) {
    reloadEnglish("h\n\nA a\n");
    folder.write("de.txt", "h\n\nZZ eins\nA x\nZZ eins\n\nnospace\n");
    MergeResult merge = choose("de");
    EXPECT_EQ(merge.unmatched, (Cells{"ZZ eins", "ZZ eins", "", "nospace"}));
}

// Row 2 repeats the identifier "A", but the file has a single "A" line and that goes to row 1, so
// row 2 stays empty.
TEST_F(WorkspaceTest, MergeMatchesTheHeaderRowAndTheFirstOfDuplicates) {
    reloadEnglish("h\n\nA first\nA second\nB b\n\n");
    folder.write("fr.txt", "h\n\niDeNt Header text\nA un\nB deux\nB trois\n\n");
    MergeResult merge = choose("fr");
    EXPECT_TRUE(merge.unmatched.empty());
    // "Ident" matches row 0; a later line overwrites an earlier one; the
    // empty line fills the first row with an empty identifier.
    EXPECT_EQ(column(table, 2), (Cells{"Header text", "un", "", "trois", ""}));
}

// A large file is merged a run of lines at a time: what lies across the cuts
// (a later line for the same row, every kind of break, a NUL that ends the
// text) comes out as from a small file.
TEST_F(WorkspaceTest, LargeLanguageFileMergesAsASmallOneWould) {
    constexpr int rows = 60'000;
    std::string english = "h\n\n";
    for (int i = 0; i < rows; ++i) english += "Key" + std::to_string(i) + " e\n";
    reloadEnglish(english);
    const char* breaks[] = {"\n", "\r\n", "\r"};
    std::string french = "h\r\n\r\n";
    Cells expected(rows + 1);
    expected[0] = "French";
    Cells unmatched;
    // Every row twice, half the file apart, so the later text wins; every
    // 97th line one the reference lacks.
    for (int line = 0; line < 2 * rows; ++line) {
        const int row = line % rows;
        const std::string text = "translation " + std::to_string(line);
        const std::string entry = (line % 3 ? "KEY" : "key") + std::to_string(row) + " " + text;
        // Text always follows a lone carriage return here, so it never joins a following line feed
        // into one break.
        french += entry + breaks[line % 3];
        expected[static_cast<std::size_t>(row) + 1] = text;
        if (line % 97 == 0) {
            unmatched.push_back("Gone" + std::to_string(line) + " x");
            french += unmatched.back() + "\n";
        }
    }
    // Guards the test itself: if the generated text shrank, it might no longer be large enough to
    // be merged in several runs.
    ASSERT_GT(french.size(), std::size_t{3} << 20);
    // The NUL is added as a char because a string literal would end at it. Key1 sits in row 2,
    // below the header and Key0; the Key2 line after the NUL must leave row 3 alone.
    folder.write("French.txt", french + "Key1 after a NUL" + '\0' + "Key2 beyond\n");
    expected[2] = "after a NUL";
    // Read as it is merged, and read ahead (split whole on another thread).
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "read ahead" : "read by the merge");
        if (ahead) session.readAhead("French");
        MergeResult merge = choose("French");
        EXPECT_EQ(merge.error, std::nullopt);
        EXPECT_EQ(merge.unmatched, unmatched);
        EXPECT_TRUE(column(table, TranslationColumn) == expected);
    }
}

// A save must load back as it was, whatever the reference repeats.
TEST_F(WorkspaceTest, SaveReloadSaveKeepsTheBytesOfRepeatedIdentifiers) {
    struct Case {
        const char* name;
        const char* english;
        std::vector<std::string> texts;  // column 2 below the header
    };
    const Case cases[] = {
        {"case variants", "h\n\nMENU_OPEN Open\nmenu_open open\nB b\n", {"Ouvrir", "", "bé"}},
        {"exact duplicates", "h\n\nA a\nA a\nA a\n", {"", "deux", ""}},
        {"an empty identifier twice", "h\n\n\nA a\n\n", {"", "un", "fin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reloadEnglish(c.english);
        choose("Other");  // a fresh choice of French empties column 2 first
        choose("French");
        for (std::size_t row = 0; row < c.texts.size(); ++row)
            session.setTranslation(row + 1, c.texts[row]);
        ASSERT_EQ(session.save(), std::nullopt);
        const std::string first = folder.read("French.txt");

        // Leaving French and choosing it again makes the texts come from the saved file, not from
        // what was still in the column.
        choose("Other");
        EXPECT_TRUE(choose("French").unmatched.empty());
        EXPECT_EQ(column(table, 2), [&] {
            Cells expected{"French"};
            expected.insert(expected.end(), c.texts.begin(), c.texts.end());
            return expected;
        }());
        ASSERT_EQ(session.save(), std::nullopt);
        // Equal cells could still be written differently, so the second save is compared byte for
        // byte with the first.
        EXPECT_EQ(folder.read("French.txt"), first);
    }
}

// A language can be started this way: it becomes current, its name heads the column, and there is
// nothing to report.
TEST_F(WorkspaceTest, MissingLanguageFileMakesItCurrentSilently) {
    reloadEnglish("h\n\nA a\n");
    MergeResult merge = choose("Klingon");
    EXPECT_EQ(merge.error, std::nullopt);
    EXPECT_TRUE(merge.unmatched.empty());
    EXPECT_EQ(language, "Klingon");
    EXPECT_EQ(table.cell(TranslationColumn, 0), "Klingon");
}

// The language becomes current even though its file was rejected.
TEST_F(WorkspaceTest, LanguageWithoutEmptyLineMergesNothingAndSaysWhy) {
    reloadEnglish("h\n\nA a\n");
    folder.write("fr.txt", "A un\n");
    MergeResult merge = choose("fr");
    EXPECT_EQ(message(merge.error), "fr.txt has no empty line after its header; nothing was loaded.");
    EXPECT_EQ(language, "fr");
    EXPECT_EQ(table.cell(TranslationColumn, 1), "");
}

// Row 2 has no German line, so "deux" would remain there if the column were not emptied before the
// merge.
TEST_F(WorkspaceTest, ChoosingAnotherLanguageCarriesNoTextsOver) {
    reloadEnglish("h\n\nA a\nB b\n");
    folder.write("fr.txt", "h\n\nA un\nB deux\n");
    folder.write("de.txt", "h\n\nA eins\n");
    choose("fr");
    choose("de");
    EXPECT_EQ(column(table, 2), (Cells{"de", "eins", ""}));
}

// A front end asks about unsaved edits before it merges the language again;
// the merge then shows the file as it is, without the edits of rows it lacks.
TEST_F(WorkspaceTest, MergingTheCurrentLanguageAgainShowsOnlyWhatTheFileHolds) {
    reloadEnglish("h\n\nA a\nB b\n");
    folder.write("fr.txt", "h\n\nA un\n");
    choose("fr");
    session.setTranslation(1, "edited A");
    session.setTranslation(2, "edited B");
    ReloadResult again = session.reload();
    EXPECT_EQ(again.referenceError, std::nullopt);
    EXPECT_EQ(column(table, 2), (Cells{"fr", "un", ""}));
    session.setTranslation(2, "edited B");
    choose("fr");
    EXPECT_EQ(table.cell(TranslationColumn, 2), "");
    EXPECT_FALSE(session.isModified());
}

// The failed reload empties only the English texts. The identifiers remain, so the language file
// can still be matched, and "un" replaces the emptied translation.
TEST_F(WorkspaceTest, ReloadMergesTheLanguageEvenWhenTheReferenceFails) {
    reloadEnglish("h\n\nA a\n");
    folder.write("fr.txt", "h\n\nA un\nX unmatched\n");
    choose("fr");
    session.setTranslation(1, "");
    folder.write("English.txt", "no header end");
    ReloadResult result = session.reload();
    EXPECT_TRUE(result.referenceError.has_value());
    EXPECT_EQ(table.cell(TranslationColumn, 1), "un");
    EXPECT_EQ(result.merge.unmatched, (Cells{"X unmatched"}));
}

// The empty name is still joined with ".txt" to find a file, but afterwards no language counts as
// current, so a reload has nothing to merge and leaves the column alone.
TEST_F(WorkspaceTest, EmptyLanguageNameMergesTheDotTxtFileAndLeavesNoLanguage) {
    reloadEnglish("h\n\nA a\n");
    folder.write(".txt", "h\n\nA hidden\n");
    choose("");
    EXPECT_EQ(language, "");
    EXPECT_EQ(table.cell(TranslationColumn, 0), "");
    EXPECT_EQ(table.cell(TranslationColumn, 1), "hidden");
    ASSERT_TRUE(succeeded(session.reload()));  // does not merge it again
    EXPECT_EQ(table.cell(TranslationColumn, 1), "hidden");
}

TEST_F(WorkspaceTest, AnyBytesSurviveLoadAndMerge) {
    std::string english = "h\n\n";
    std::string french = "h\n\n";
    std::vector<std::string> texts;
    for (int i = 0; i < 64; ++i) {
        std::string text;
        for (int b = 1; b < 256; ++b) {
            // As b runs from 1 to 255, this takes each value from 1 to 255 once, starting i places
            // further on. Text 30 begins with byte 32, a space, which shows that only the first
            // space of a line separates the identifier.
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
    for (std::size_t i = 0; i < texts.size(); ++i) ASSERT_EQ(table.cell(TranslationColumn, i + 1), texts[i]);
}

}  // namespace

namespace {

// One line of 100 MiB next to a short one of invalid bytes and control characters: neither length
// nor content may cut or change a cell.
TEST_F(WorkspaceTest, HugeLineAndBinaryJunkAreKeptByteForByte) {
    std::string huge(100 * 1024 * 1024, 'x');
    huge[12345] = '\xff';
    huge[777] = '\t';
    std::string junk = "J1 \x80\x81\xfe\xff\x1b[0m\x01";
    reloadEnglish("h\n\nBIG " + huge + "\n" + junk + "\n");
    ASSERT_EQ(table.rowCount(), 3u);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both huge texts on a mismatch.
    EXPECT_TRUE(table.cell(EnglishColumn, 1) == huge);
    EXPECT_EQ(table.cell(EnglishColumn, 2), "\x80\x81\xfe\xff\x1b[0m\x01");
}

}  // namespace

namespace {

// The figures kept per edit must always be those a full count gives.
TEST_F(WorkspaceTest, FiguresFollowEveryEditAsAFullCountWould) {
    reloadEnglish("h\n\nA one\nB two\nC three\n\nD four\n");
    folder.write("fr.txt", "h\n\nA un\nB two\n");
    choose("fr");
    // The edits fill an empty cell, empty a filled one, repeat the English text, and change row 4,
    // which has no identifier. Comparing after each edit shows the first one that makes the kept
    // figures drift.
    const std::pair<std::size_t, std::string_view> edits[] = {
        {3, "trois"}, {2, ""}, {1, "one"}, {4, "x"}, {4, ""}, {5, "four"}, {2, "deux"}};
    for (const auto& [row, text] : edits) {
        session.setTranslation(row, text);
        const Statistics counted = countStatistics(table);
        EXPECT_EQ(session.statistics().translated, counted.translated) << row << " " << text;
        EXPECT_EQ(session.statistics().missing, counted.missing) << row << " " << text;
        EXPECT_EQ(session.statistics().unchanged, counted.unchanged) << row << " " << text;
    }
}

TEST_F(WorkspaceTest, EditsAreUnsavedUntilASaveOrALoad) {
    reloadEnglish("h\n\nA one\n");
    folder.write("fr.txt", "h\n\nA un\n");
    choose("fr");
    EXPECT_FALSE(session.isModified());
    session.setTranslation(1, "Un");
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(session.save(), std::nullopt);
    EXPECT_FALSE(session.isModified());
    // The saved file starts with a generated header and an empty line, so it can be loaded again,
    // and its lines end in CR LF although the file read before used LF.
    EXPECT_EQ(folder.read("fr.txt"), "fr.txt - Generated by Torvel Translator\r\n\r\nA Un\r\n");

    // This edit is never saved, so the reload drops it and brings back "Un" from the last save.
    session.setTranslation(1, "ein");
    ASSERT_TRUE(succeeded(session.reload()));
    EXPECT_FALSE(session.isModified());
    EXPECT_EQ(table.cell(TranslationColumn, 1), "Un");
}

// One listing for both front ends: the window shows English, torvel leaves it out.
TEST_F(WorkspaceTest, ListsTheLanguagesOfItsFolderWithOrWithoutTheReference) {
    for (const char* name : {"English.txt", "French.txt", "pt.br.txt", ".hidden.txt", "French.~txt", "notes.md"})
        folder.write(name, "\n");
    std::filesystem::create_directory(folder / "Dir.txt");
    EXPECT_EQ(session.languages(Workspace::Reference::Listed), (Cells{"English", "French", "pt.br"}));
    EXPECT_EQ(session.languages(Workspace::Reference::Omitted), (Cells{"French", "pt.br"}));
}

// The session works in its own folder, whatever the process's current one is.
TEST_F(WorkspaceTest, WorksInItsFolderNotTheCurrentOne) {
    TestFolder elsewhere;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere.path());
    elsewhere.write("English.txt", "h\n\nWRONG folder\n");
    folder.write("English.txt", "h\n\nA one\n");
    const auto error = session.reloadReference();
    const bool saved = !session.save().has_value();
    // The current folder belongs to the whole process, so it is put back before anything is
    // checked and before elsewhere is destroyed.
    std::filesystem::current_path(previous);

    EXPECT_EQ(error, std::nullopt);
    EXPECT_TRUE(session.folder().is_absolute());
    EXPECT_EQ(table.cell(IdentColumn, 1), "A");
    EXPECT_TRUE(saved);
    // Only the file the test wrote is there, so the save created nothing in the folder that was
    // current at the time.
    EXPECT_EQ(elsewhere.listing(), "English.txt");
}

}  // namespace
