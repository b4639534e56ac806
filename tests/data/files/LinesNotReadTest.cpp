// Lines of a file that a load does not keep are handed back, never lost in
// silence: those after a NUL (which ends the text), those that name an entry
// a line before them named, and those a Turkish collation leaves apart for a
// dotted or dotless i.
#include "data/files/DottedI.h"
#include "data/files/FileFormat.h"
#include "data/files/LoadAndSave.h"
#include "data/table/TranslationTable.h"
#include "data/Workspace.h"
#include "platform/IdentifierCollator.h"
#include "platform/TextCodec.h"

#include "Succeeded.h"
#include "TestCollator.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace torvel::data;
using torvel::platform::IdentifierCollator;
using torvel::platform::TextCodec;
using torvel::test::TestFolder;
using torvel::test::succeeded;
using torvel::test::testCollator;

namespace {

// A literal's bytes, NULs and all (without the one that ends it).
template <std::size_t N>
std::string bytes(const char (&text)[N]) {
    // The length is passed along because a plain conversion from const char* stops at the first
    // NUL: bytes("B\0x") sees an array of 4 and keeps 3 bytes, where the conversion would keep
    // just "B".
    return std::string(text, N - 1);
}

const std::string reference = "h\n\nA one\nB two\nC three\nD four\n";

TEST(LinesNotRead, LinesAfterANulInALanguageFileAreHandedBack) {
    struct Case {
        const char* name;
        std::string file;
        // First the number of the line the NUL stands on, counted from 1 with blank lines
        // included, then what follows the NUL, each piece under its own line number.
        UnreadLines expected;
        std::vector<std::string> translations;  // rows 1 to 4
    };
    const Case cases[] = {
        {"no NUL", "h\n\nA un\nB deux\n", {}, {"un", "deux", "", ""}},
        {"NUL within a line", bytes("h\n\nA un\nB de\0ux\r\nC trois\r\n\r\nD quatre"),
         {4, {{4, "ux"}, {5, "C trois"}, {7, "D quatre"}}}, {"un", "de", "", ""}},
        {"NUL at a line's start", bytes("h\n\nA un\n\0B deux\n"), {4, {{4, "B deux"}}}, {"un", "", "", ""}},
        {"NUL after the header", bytes("h\n\n\0A un\n"), {3, {{3, "A un"}}}, {"", "", "", ""}},
        {"NUL at the very end", bytes("h\n\nA un\n\0"), {4, {}}, {"un", "", "", ""}},
        {"a NUL after the NUL stays in its line", bytes("h\n\nA un\0B\0x\rC y\n"),
         {3, {{3, bytes("B\0x")}, {4, "C y"}}}, {"un", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        folder.write("English.txt", reference);
        folder.write("French.txt", c.file);
        Workspace session{folder.path(), testCollator()};
        ASSERT_TRUE(succeeded(session.reload()));
        const MergeResult merged = session.chooseLanguage("French");
        EXPECT_EQ(merged.unread.nulLine, c.expected.nulLine);
        EXPECT_EQ(merged.unread.lines, c.expected.lines);
        std::vector<std::string> texts;
        // Row 0 is the header, so the entries start at 1. An entry whose line came after the NUL
        // yields an empty string, which keeps the list at four texts.
        for (std::size_t row = 1; row < session.table().rowCount(); ++row)
            texts.emplace_back(session.table().cell(TranslationColumn, row));
        EXPECT_EQ(texts, c.translations);
    }
}

// The French lines of the entries English.txt lost are listed as unmatched
// already; the English lines themselves are handed back here.
TEST(LinesNotRead, LinesAfterANulInEnglishTxtAreHandedBack) {
    TestFolder folder;
    folder.write("English.txt", bytes("h\n\nA one\nB t\0wo\nC three\n"));
    folder.write("French.txt", "h\n\nA un\nC trois\n");
    Workspace session{folder.path(), testCollator()};
    const ReloadResult loaded = session.reload();
    // A NUL cuts the reference short but does not make the load fail; the loss shows in
    // referenceUnread alone.
    EXPECT_EQ(loaded.referenceError, std::nullopt);
    EXPECT_EQ(session.referenceUnread().nulLine, 4u);
    EXPECT_EQ(session.referenceUnread().lines, (std::vector<NumberedLine>{{4, "wo"}, {5, "C three"}}));
    // C stood after the NUL in English.txt, so the table has no such entry and the French line for
    // it finds no row.
    EXPECT_EQ(session.chooseLanguage("French").unmatched, std::vector<std::string>{"C trois"});

    // A second load in the same session must replace what the first one reported; lines left over
    // from it would fail the check for empty.
    folder.write("English.txt", "h\n\nA one\n");
    ASSERT_TRUE(succeeded(session.reload()));
    EXPECT_TRUE(session.referenceUnread().empty());
}

TEST(LinesNotRead, ALineNamingAnEntryAgainIsHandedBackWithTheTextItReplaced) {
    struct Case {
        const char* name;
        std::string reference;
        std::string file;
        // Each item holds the whole line that came too late and the text its entry had until then.
        std::vector<RepeatedLine> expected;
    };
    // The later line wins, so a chain of repeats reports each step: "a uno" displaces "un", then
    // "A eins" displaces "uno". With A in two rows the first two lines fill one row each, and the
    // third displaces the text of the second, "un encore".
    const Case cases[] = {
        {"each entry once", reference, "h\n\nA un\nB deux\n", {}},
        {"twice in a row", reference, "h\n\nA un\nA une\n", {{"A une", "un"}}},
        {"in another letter case, further on", reference, "h\n\nA un\nB deux\na uno\nA eins\n",
         {{"a uno", "un"}, {"A eins", "uno"}}},
        {"out of order", reference, "h\n\nC trois\nA un\nB deux\nC drei\n", {{"C drei", "trois"}}},
        // Two rows of English.txt share A: two lines fill them, a third is one too many.
        {"repeated rows absorb their lines", "h\n\nA one\nB two\nA one again\n", "h\n\nA un\nA un encore\n", {}},
        {"beyond the repeated rows", "h\n\nA one\nB two\nA one again\n", "h\n\nA un\nA un encore\nA trop\n",
         {{"A trop", "un encore"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        folder.write("English.txt", c.reference);
        folder.write("French.txt", c.file);
        Workspace session{folder.path(), testCollator()};
        ASSERT_TRUE(succeeded(session.reload()));
        EXPECT_EQ(session.chooseLanguage("French").repeated, c.expected);
    }
}

// Across the runs a large file is merged in (64 Ki lines each).
TEST(LinesNotRead, ALineNamingAnEntryOfAnEarlierRunAgainIsHandedBack) {
    TestFolder folder;
    std::string en = "h\n\n", fr = "h\n\n";
    for (int i = 0; i < 70'000; ++i) {
        en += "ID" + std::to_string(i) + " text\n";
        fr += "ID" + std::to_string(i) + " texte" + std::to_string(i) + "\n";
    }
    // With 70,000 entries the file exceeds one run of 65,536 lines. ID5 gets its text in the first
    // run and this line falls in the second, so the repeat is noticed only if the merge remembers
    // entries across runs. The numbered texts show which entry was displaced.
    fr += "ID5 encore\n";
    folder.write("English.txt", en);
    folder.write("French.txt", fr);
    Workspace session{folder.path(), testCollator()};
    ASSERT_TRUE(succeeded(session.reload()));
    EXPECT_EQ(session.chooseLanguage("French").repeated, (std::vector<RepeatedLine>{{"ID5 encore", "texte5"}}));
}

TEST(LinesNotRead, UnmatchedLinesApartOnlyByADottedIAreNamedUnderTurkish) {
    struct Case {
        const char* locale;
        std::string file;
        std::vector<std::string> unmatched;
        // Positions in the unmatched list, not line numbers or rows.
        std::vector<std::size_t> dottedI;
    };
    const std::string ref = "h\n\nMENU_FILE File\nEDIT Edit\nQUIT Quit\n";
    // Turkish pairs "i" with "İ" and "ı" with "I", so "menu_file" no longer equals MENU_FILE under
    // tr_TR. "menu_file x" and "edit z" are unmatched at positions 0 and 2; "OTHER y" between them
    // matches no entry whichever i is used, and so is not named. "menu_fxle" is left out for the
    // same reason.
    const Case cases[] = {
        {"en_US", "h\n\nmenu_file x\nOTHER y\n", {"OTHER y"}, {}},
        {"tr_TR", "h\n\nmenu_file x\nOTHER y\nedit z\n", {"menu_file x", "OTHER y", "edit z"}, {0, 2}},
        // "menu_fıle" is MENU_FILE in lower case there; "quİt" is no QUIT.
        {"az_AZ", "h\n\nmenu_f\xC4\xB1le x\nqu\xC4\xB0t y\n", {"qu\xC4\xB0t y"}, {0}},
        {"tr", "h\n\nMENU_F\xC4\xB0LE x\nmenu_fxle y\n", {"MENU_F\xC4\xB0LE x", "menu_fxle y"}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + ": " + c.file);
        IdentifierCollator collator(c.locale, TextCodec::forEncoding("UTF-8"));
        TestFolder folder;
        folder.write("English.txt", ref);
        folder.write("French.txt", c.file);
        Workspace session{folder.path(), collator};
        ASSERT_TRUE(succeeded(session.reload()));
        const MergeResult merged = session.chooseLanguage("French");
        EXPECT_EQ(merged.unmatched, c.unmatched);
        EXPECT_EQ(merged.dottedI, c.dottedI);
        // The locale is given only when there is a line to explain by it, so the en_US case
        // expects an empty name although a collator was in use.
        EXPECT_EQ(merged.dottedILocale, c.dottedI.empty() ? "" : collator.localeName());
    }
}

}  // namespace
