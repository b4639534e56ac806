/*
 * Runs the window against a temporary set of language files and checks how the Languages menu is
 * built from them and what choosing an item does. Each test writes its files before start(), then
 * reads the captions or picks one, and looks at column 2 of the grid and at the messages recorded.
 */
#include "WindowFixture.h"

using namespace torvel::test;

namespace {

using Kind = FakeMessages::Kind;

// Captions drop only the final ".txt", so "pt.br.txt" gives "pt.br". Capitals sort before small
// letters, which puts "R&D" ahead of it.
TEST_F(WindowTest, LanguagesMenuListsTheVisibleTextFilesByName) {
    folder.write("English.txt", "\n");
    folder.write("French.txt", "\n");
    folder.write("pt.br.txt", "\n");
    folder.write("R&D.txt", "\n");
    folder.write(".hidden.txt", "\n");
    folder.write("French.~txt", "\n");
    folder.write("notes.md", "\n");
    std::filesystem::create_directory(folder / "Folder.txt");
    start();
    EXPECT_EQ(languageCaptions(), QStringList({"English", "French", "R&D", "pt.br"}));
}

TEST_F(WindowTest, ChoosingALanguageMergesItsFileAndReportsTheDroppedLines) {
    folder.write("English.txt", "\nA one\nB two\nC three\n");
    folder.write("French.txt", "French\n\na un\nGONE parti\nC trois\nGONE parti\n");
    start();
    chooseLanguage("French");

    EXPECT_EQ(header(2), "French");
    EXPECT_EQ(cell(0, 2), "un");
    EXPECT_EQ(cell(1, 2), "");
    EXPECT_EQ(cell(2, 2), "trois");
    EXPECT_TRUE(action("Save1")->isEnabled());
    const auto reports = messagesOf(Kind::Report);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].title, torvel::ui::applicationTitle());
    // A dropped line is listed once per occurrence, so the repeated GONE line appears twice.
    EXPECT_EQ(reports[0].text,
              "Some values were not found in original english file and were deleted:\r\n"
              "GONE parti\r\nGONE parti\r\n");
}

// Qt reads "&" in a menu text as a mnemonic mark; RD.txt would be opened if the ampersand were
// lost.
TEST_F(WindowTest, AnItemOpensTheFileOfItsExactCaption) {
    folder.write("English.txt", "\nA one\n");
    folder.write("R&D.txt", "\nA recherche\n");
    folder.write("RD.txt", "\nA wrong\n");
    start();
    chooseLanguage("R&D");
    EXPECT_EQ(header(2), "R&D");
    EXPECT_EQ(cell(0, 2), "recherche");
}

TEST_F(WindowTest, ALanguageFileThatCannotBeMergedIsShownAsAnError) {
    folder.write("English.txt", "\nA one\n");
    folder.write("French.txt", "only a header\nA un\n");
    start();
    chooseLanguage("French");
    const auto errors = messagesOf(Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "French.txt has no empty line after its header; nothing was loaded.");
    // The column still takes the language's name after the failed merge, but its cells stay empty.
    EXPECT_EQ(header(2), "French");
    EXPECT_EQ(cell(0, 2), "");
}

}  // namespace
