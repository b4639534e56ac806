// `torvel normalize` beside an English.txt without entries: every language
// file would be left with none, so none is written.
#include "TestFolder.h"
#include "TorvelProcess.h"

#include <gtest/gtest.h>

using torvel::test::ProcessResult;
using torvel::test::TestFolder;

namespace {

TEST(EmptyReference, NormalizeWritesNoLanguageFileAndSaysWhy) {
    TestFolder folder;
    const std::string french = "French\r\n\r\nMENU_OPEN Ouvrir\r\n";
    folder.write("English.txt", "Reference\r\n\r\n");
    folder.write("French.txt", french);
    const ProcessResult result = torvel::test::runTorvel({"normalize", "French"}, folder.path());
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err,
              "French.txt: Some values were not found in original english file and were deleted:\n"
              "MENU_OPEN Ouvrir\n"
              "torvel: French.txt was not saved: English.txt is missing or has no entries, and the file would "
              "be left with none.\n");
    EXPECT_EQ(folder.read("French.txt"), french);
    EXPECT_EQ(folder.listing(), "English.txt French.txt");
}

}  // namespace
