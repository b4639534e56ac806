// What torvel says of the lines of a file that a load does not keep: those
// after a NUL, those that name an entry again, and those a Turkish collation
// keeps apart for a dotted or dotless i. check counts each as a problem (the
// next save would lose them); normalize lists them as it lists unmatched ones.
#include "TestFolder.h"
#include "TorvelProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using torvel::test::ProcessResult;
using torvel::test::runTorvel;
using torvel::test::runTorvelUnderLocale;
using torvel::test::TestFolder;

namespace {

// A literal's bytes, NULs and all (without the one that ends it).
template <std::size_t N>
std::string bytes(const char (&text)[N]) {
    return std::string(text, N - 1);
}

const std::string english = "h\r\n\r\nA one\r\nB two\r\nC three\r\n";

struct Case {
    const char* name;
    std::string englishTxt;
    std::string frenchTxt;
    std::string checkOut;    // what check prints
    std::string normalizeErr;  // what normalize says on standard error
};

const Case cases[] = {
    {"a NUL in the language file", english, bytes("h\r\n\r\nA un\r\nB de\0ux\r\nC trois\r\n"),
     "French.txt:4: line not read (a NUL byte on line 4 ends the text): ux\n"
     "French.txt:5: line not read (a NUL byte on line 4 ends the text): C trois\n"
     "French.txt: \"C\": missing translation\n"
     "French.txt: 3 entries, 0 unmatched, 1 missing, 0 unchanged, 0 failed checks, 2 not read\n",
     "French.txt: A NUL byte on line 4 ends the text; these lines after it were not read and were deleted:\n"
     "ux\nC trois\n"},
    {"a NUL in English.txt", bytes("h\r\n\r\nA one\r\nB t\0wo\r\nC three\r\n"),
     "h\r\n\r\nA un\r\nB deux\r\nC trois\r\n",
     "English.txt:4: line not read (a NUL byte on line 4 ends the text): wo\n"
     "English.txt:5: line not read (a NUL byte on line 4 ends the text): C three\n"
     "French.txt:5: unmatched identifier \"C\"\n"
     "French.txt: 2 entries, 1 unmatched, 0 missing, 0 unchanged, 0 failed checks\n",
     "English.txt: A NUL byte on line 4 ends the text; these lines after it were not read:\nwo\nC three\n"
     "French.txt: Some values were not found in original english file and were deleted:\nC trois\n"},
    {"an entry named twice", english, "h\r\n\r\nA un\r\nB deux\r\nA une\r\nC trois\r\n",
     "French.txt:5: \"A\" named again: this line's text replaces \"un\" of an earlier line\n"
     "French.txt: 3 entries, 0 unmatched, 0 missing, 0 unchanged, 0 failed checks, 1 repeated\n",
     "French.txt: These lines name an entry that a line before them named; the earlier texts were deleted:\n"
     "A une (replaced: un)\n"},
};

TEST(LinesNotKept, CheckCountsThemAndNormalizeListsThem) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        folder.write("English.txt", c.englishTxt);
        folder.write("French.txt", c.frenchTxt);
        const ProcessResult checked = runTorvel({"check"}, folder.path());
        EXPECT_EQ(checked.out, c.checkOut);
        EXPECT_EQ(checked.err, "");
        EXPECT_EQ(checked.status, 1);
        const ProcessResult normalized = runTorvel({"normalize"}, folder.path());
        EXPECT_EQ(normalized.err, c.normalizeErr);
        EXPECT_EQ(normalized.status, 0);
    }
}

TEST(LinesNotKept, LinesApartOnlyByADottedINameTheLocale) {
    TestFolder folder;
    folder.write("English.txt", "h\r\n\r\nMENU_FILE File\r\nQUIT Quit\r\n");
    folder.write("French.txt", "h\r\n\r\nmenu_file Fichier\r\nQUIT Quitter\r\nOLD x\r\n");
    const ProcessResult checked = runTorvelUnderLocale("tr_TR.UTF-8", {"check"}, folder.path());
    EXPECT_EQ(checked.out,
              "French.txt:3: unmatched identifier \"menu_file\" (it differs from an entry only in a dotted or "
              "dotless i, which the tr_TR locale tells apart)\n"
              "French.txt:5: unmatched identifier \"OLD\"\n"
              "French.txt: \"MENU_FILE\": missing translation\n"
              "French.txt: 2 entries, 2 unmatched, 1 missing, 0 unchanged, 0 failed checks\n");
    EXPECT_EQ(checked.status, 1);
    const ProcessResult normalized = runTorvelUnderLocale("tr_TR.UTF-8", {"normalize"}, folder.path());
    EXPECT_EQ(normalized.err,
              "French.txt: Some values were not found in original english file and were deleted:\n"
              "menu_file Fichier\nOLD x\n"
              "French.txt: 1 of them differs from an entry only in a dotted or dotless i, which the tr_TR locale "
              "tells apart\n");
}

}  // namespace
