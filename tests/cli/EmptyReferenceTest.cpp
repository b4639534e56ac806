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
    // Nothing "was deleted": the file was not written.
    EXPECT_EQ(result.err,
              "torvel: French.txt was not saved: English.txt is missing or has no entries, and the file would "
              "be left with none.\n");
    EXPECT_EQ(folder.read("French.txt"), french);
    EXPECT_EQ(folder.listing(), "English.txt French.txt");
}

}  // namespace
