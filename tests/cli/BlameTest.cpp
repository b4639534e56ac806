// `torvel blame LANGUAGE ID` as a process, on repositories the git binary
// makes: who last changed the entry, the working tree's changes, an entry
// never committed, an entry English.txt lacks, and a folder outside git.
// A language without a record takes its outdated entries from the history.
#include "TestFolder.h"
#include "TestRepository.h"
#include "TorvelProcess.h"

#include <gtest/gtest.h>

#include <string>

using torvel::test::ProcessResult;
using torvel::test::TestFolder;
using torvel::test::TestRepository;
using torvel::test::runTorvel;

namespace {

class Blame : public ::testing::Test {
protected:
    // Fixes the language to French, so a test only has to write English.txt and French.txt and
    // name the identifier. The repository, where a test wants one, is made by the test itself,
    // which lets the case outside git share this fixture.
    ProcessResult blame(const std::string& identifier) {
        return runTorvel({"-C", folder.path().string(), "blame", "French", identifier}, folder.path());
    }

    TestFolder folder;
};

TEST_F(Blame, SaysWhoLastChangedTheEntryAndWhetherItChangedSince) {
    TestRepository git(folder.path());
    folder.write("English.txt", "English.txt\n\nMENU_OPEN Open\nMENU_SAVE Save\nMENU_QUIT Quit\n");
    folder.write("French.txt", "French.txt\n\nMENU_OPEN Ouvrir\nMENU_SAVE Enregistrer\n");
    // The first commit gives both French lines to Ann Smith; the second rewrites only MENU_SAVE,
    // so MENU_OPEN must still be hers.
    git.commitAll("Ann Smith", "2026-11-20T10:00:00+01:00", "Translate the menus");
    folder.write("French.txt", "French.txt\n\nMENU_OPEN Ouvrir\nMENU_SAVE Sauvegarder\n");
    // The escapes are the UTF-8 bytes of "ü", and the output must hold the same two bytes.
    git.commitAll("J\xC3\xBCrgen Vogel", "2026-12-01T10:00:00+01:00", "Fix menu texts");
    // Left uncommitted: MENU_OPEN gains its dots and MENU_QUIT is new, while MENU_SAVE stays as
    // committed and so gets no "Changed since" line.
    folder.write("French.txt", "French.txt\n\nMENU_OPEN Ouvrir...\nMENU_SAVE Sauvegarder\nMENU_QUIT Quitter\n");

    // The small letters of "menu_open" must find MENU_OPEN. MENU_CLOSE is in neither file and is
    // the one case with status 1 and nothing on standard output.
    struct Case {
        const char* identifier;
        int status;
        const char* out;
        const char* err;
    } cases[] = {
        {"MENU_SAVE", 0, "Last changed by J\xC3\xBCrgen Vogel on 2026-12-01: Fix menu texts\n", ""},
        {"menu_open", 0,
         "Last changed by Ann Smith on 2026-11-20: Translate the menus\nChanged since the last commit\n", ""},
        {"MENU_QUIT", 0, "Never committed\nChanged since the last commit\n", ""},
        {"MENU_CLOSE", 1, "", "torvel: English.txt has no entry \"MENU_CLOSE\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        const ProcessResult result = blame(c.identifier);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, c.err);
    }
}

TEST_F(Blame, OutsideARepositoryItSaysSoPlainly) {
    folder.write("English.txt", "English.txt\n\nMENU_OPEN Open\n");
    folder.write("French.txt", "French.txt\n\nMENU_OPEN Ouvrir\n");
    const ProcessResult result = blame("MENU_OPEN");
    // Having no history is an answer, not a failure: status 0, with the sentence on standard
    // output.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "French.txt is not in a git repository: it has no history.\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(Blame, ABrokenRepositoryIsAnErrorNamingTheFile) {
    folder.write("English.txt", "English.txt\n\nMENU_OPEN Open\n");
    folder.write("French.txt", "French.txt\n\nMENU_OPEN Ouvrir\n");
    TestRepository git(folder.path());
    git.commitAll("Ann Smith", "2026-11-20T10:00:00+01:00", "Translate the menus");
    // HEAD names a commit whose object is gone.
    const std::string head = git.git({"rev-parse", "HEAD"}).substr(0, 40);
    // Git keeps a loose object under the first two digits of its hash, in a file named by the
    // other 38: "ab12..." lies in objects/ab/12.... The cut to 40 characters above drops the line
    // break git prints, which would spoil this path.
    std::filesystem::remove(folder.path() / ".git" / "objects" / head.substr(0, 2) / head.substr(2));
    const ProcessResult result = blame("MENU_OPEN");
    // Status 2 and an empty standard output set a history that cannot be read apart from a folder
    // that has none.
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.starts_with("torvel: The history of French.txt cannot be read: ")) << result.err;
}

TEST_F(Blame, UsageNeedsALanguageAndOneIdentifier) {
    // Too few and too many arguments get the same message: no language, no identifier, then two
    // identifiers. The first list spells out its type so that the loop can deduce what the shorter
    // ones are.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"blame"}, {"blame", "French"}, {"blame", "French", "A", "B"}}) {
        const ProcessResult result = runTorvel(arguments, folder.path());
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, "torvel: blame needs a LANGUAGE and an ID (see 'torvel --help')\n");
    }
}

// English.txt changed after French.txt's line was committed: with no record,
// stats counts it outdated and check shows the change.
TEST_F(Blame, WithoutARecordHistoryTellsTheOutdatedEntries) {
    TestRepository git(folder.path());
    folder.write("English.txt", "English.txt\n\nMENU_OPEN Open\nMENU_SAVE Save\n");
    folder.write("French.txt", "French.txt\n\nMENU_OPEN Ouvrir\nMENU_SAVE Enregistrer\n");
    git.commitAll("Ann Smith", "2026-11-20T10:00:00+01:00", "Translate the menus");
    // Only MENU_OPEN's English changes after the commit that holds its translation; MENU_SAVE
    // keeps its text, so one of the two entries is outdated.
    folder.write("English.txt", "English.txt\n\nMENU_OPEN Open a file\nMENU_SAVE Save\n");
    git.commitAll("Bob Jones", "2026-12-01T10:00:00+01:00", "Say what Open opens");
    const ProcessResult check = runTorvel({"check", "French"}, folder.path());
    EXPECT_EQ(check.out, "French.txt:3: \"MENU_OPEN\": English changed: [-Open-]{+Open a file+}\n"
                         "French.txt: 2 entries, 0 unmatched, 0 missing, 0 unchanged, 0 failed checks, 1 outdated\n");
    // An outdated entry is reported but leaves the status at 0.
    EXPECT_EQ(check.status, 0);
}

}  // namespace
