// Which files of a folder are listed as its languages' files.
#include "platform/FileSearch.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace torvel::platform;
using torvel::test::TestFolder;
namespace fs = std::filesystem;

namespace {

TEST(FindFiles, ListsVisibleRegularTxtFilesSorted) {
    TestFolder folder;
    for (const char* name : {"French.txt", "English.txt", "de.txt", "pt.br.txt", "French.~txt",
                             ".hidden.txt", ".txt", "notes.TXT", "readme.md", "x.txt.bak", "-.txt",
                             "a&b.txt"})
        folder.write(name, "");
    // A directory is left out though its name matches. A link counts as what it leads to: link.txt
    // reaches the regular file de.txt and is listed, dangling.txt reaches nothing and is not.
    fs::create_directory(folder / "folder.txt");
    fs::create_symlink("de.txt", folder / "link.txt");
    fs::create_symlink("nowhere", folder / "dangling.txt");
    // The order is by byte value: '-' (0x2D) before 'E' (0x45) before 'a' (0x61), so capitals come
    // ahead of small letters.
    EXPECT_EQ(findFiles(folder.path(), ".txt"),
              (std::vector<std::string>{"-.txt", "English.txt", "French.txt", "a&b.txt", "de.txt",
                                        "link.txt", "pt.br.txt"}));
}

TEST(FindFiles, MissingFolderGivesNothing) {
    EXPECT_TRUE(findFiles("/nonexistent/folder", ".txt").empty());
}

}  // namespace
