// The recovery journal: what it keeps of the unsaved edits, that it comes
// back byte for byte and to the same rows, that a damaged or foreign journal
// is never applied, and that a journal write that fails leaves the one
// before untouched.
#include "data/RecoveryJournal.h"
#include "data/Workspace.h"
#include "platform/FileSizeSignal.h"
#include "platform/IdentifierCollator.h"
#include "platform/TextCodec.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace torvel::data;
using torvel::platform::IdentifierCollator;
using torvel::platform::TextCodec;
using torvel::test::TestFolder;
namespace fs = std::filesystem;

namespace {

// The codec is declared first, so it outlives the collator built with it.
const IdentifierCollator& collator() {
    static TextCodec codec("UTF-8");
    static IdentifierCollator c("en_US", codec);
    return c;
}

// Two rows share MENU_OPEN, a third names it in another letter case.
const std::string english =
    "English\r\n\r\nMENU_OPEN Open\r\nMENU_SAVE Save\r\nMENU_OPEN Open again\r\nmenu_open open\r\nQUIT Quit\r\n";
const std::string french = "French\r\n\r\nMENU_OPEN Ouvrir\r\nQUIT Quitter\r\n";

// Members are built in the order declared: both folders must exist before the session and the
// journal that take their paths. The constructor body then writes the files and loads them. Rows 1
// to 5 are MENU_OPEN, MENU_SAVE, MENU_OPEN, menu_open and QUIT.
class Journal : public ::testing::Test {
protected:
    Journal() {
        folder.write("English.txt", english);
        folder.write("French.txt", french);
        session.reload();
        session.chooseLanguage("French");
    }
    // The edits a crash would lose: texts no line of a file could hold, on
    // the second and third rows that share an identifier.
    void edit() {
        // The explicit length 13 takes in the NUL; built from the literal alone, the string would
        // end after "Ouvrir".
        session.setTranslation(3, std::string("Ouvrir\0encore", 13));
        session.setTranslation(4, "ouvrir \xff\r");
        session.setTranslation(2, "");
    }

    TestFolder folder;
    TestFolder state;
    Workspace session{folder.path(), collator()};
    RecoveryJournal journal{state.path(), folder.path(), "French"};
};

TEST_F(Journal, EditsComeBackToTheirRowsAndSaveTheSameBytes) {
    edit();
    ASSERT_EQ(journal.write(session, 1'800'000'000), 0);
    // This save only yields the bytes to compare with. The old file is then put back, so the next
    // session starts where a crash before the save would have left it.
    ASSERT_EQ(session.save(), std::nullopt);
    const std::string expected = folder.read("French.txt");
    folder.write("French.txt", french);

    Workspace next{folder.path(), collator()};
    next.reload();
    next.chooseLanguage("French");
    const auto edits = journal.read();
    ASSERT_TRUE(edits);
    EXPECT_EQ(edits->writtenAt, 1'800'000'000);
    // One entry for each of the three cells edit() sets; setting an empty text is an edit too.
    EXPECT_EQ(edits->entries.size(), 3u);
    const RecoveryResult result = RecoveryJournal::apply(*edits, next);
    EXPECT_EQ(result.applied, 3u);
    EXPECT_EQ(result.unmatched, 0u);
    // Recovered edits count as unsaved, so the session still knows there is something to save.
    EXPECT_TRUE(next.isModified());
    ASSERT_EQ(next.save(), std::nullopt);
    EXPECT_EQ(folder.read("French.txt"), expected);
}

TEST_F(Journal, KeepsTheIdentityOfTheFileAsLoaded) {
    edit();
    ASSERT_EQ(journal.write(session, 0), 0);
    const auto edits = journal.read();
    ASSERT_TRUE(edits);
    EXPECT_EQ(edits->file, session.languageFile().identity);
    EXPECT_TRUE(edits->file.exists);
    // The size is that of the file as it was loaded, without the edits made since.
    EXPECT_EQ(edits->file.size, french.size());
}

// The reference may have changed between the crash and the recovery: the
// edits follow their identifiers, and those it lost are counted.
TEST_F(Journal, EditsFollowTheirIdentifiersIntoAnotherReference) {
    session.setTranslation(2, "Enregistrer");
    session.setTranslation(5, "Quitter!");
    session.setTranslation(1, "Ouvrir!");
    ASSERT_EQ(journal.write(session, 0), 0);
    folder.write("English.txt", "English\r\n\r\nQUIT Quit\r\nMENU_OPEN Open\r\n");

    Workspace next{folder.path(), collator()};
    next.reload();
    next.chooseLanguage("French");
    // The new reference has QUIT in row 1 and MENU_OPEN in row 2. "Quitter!" moves from row 5 to 1
    // and "Ouvrir!" from row 1 to 2, while "Enregistrer" belonged to MENU_SAVE, which is gone, and
    // is counted as unmatched.
    const RecoveryResult result = RecoveryJournal::apply(*journal.read(), next);
    EXPECT_EQ(result.applied, 2u);
    EXPECT_EQ(result.unmatched, 1u);
    EXPECT_EQ(next.table().cell(TranslationColumn, 1), "Quitter!");
    EXPECT_EQ(next.table().cell(TranslationColumn, 2), "Ouvrir!");
}

TEST_F(Journal, DamagedOrForeignJournalsAreNeverRead) {
    edit();
    const std::string whole = RecoveryJournal::encode(session, 7);
    // The undamaged bytes must decode, or the refusals below would prove nothing.
    ASSERT_TRUE(RecoveryJournal::decode(whole));
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(RecoveryJournal::decode(whole.substr(0, size))) << "cut to " << size << " bytes";
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string flipped = whole;
        // Flips a single bit, so the damage must be noticed wherever it falls, inside a text as
        // much as in the structure around it.
        flipped[at] = static_cast<char>(flipped[at] ^ 0x10);
        EXPECT_FALSE(RecoveryJournal::decode(flipped)) << "byte " << at << " changed";
    }
    // Another language's journal under this one's name.
    Workspace german{folder.path(), collator()};
    german.reload();
    german.chooseLanguage("German");
    german.setTranslation(1, "Öffnen");
    // The file is placed here without journal.write, so its folder has to be made first.
    fs::create_directories(journal.path().parent_path());
    // These bytes are a whole, valid journal, so read() can refuse them only because they belong
    // to German and not to French.
    state.write(journal.path().filename().string(), RecoveryJournal::encode(german, 0));
    EXPECT_FALSE(journal.read());
}

TEST_F(Journal, OneFilePerFolderAndLanguage) {
    TestFolder other;
    const fs::path paths[] = {journal.path(), RecoveryJournal(state.path(), folder.path(), "German").path(),
                              RecoveryJournal(state.path(), other.path(), "French").path()};
    EXPECT_NE(paths[0], paths[1]);
    EXPECT_NE(paths[0], paths[2]);
    EXPECT_EQ(paths[0].parent_path(), state.path());
    // The same folder and language must give the same path each time, or a later run could not
    // find the journal.
    EXPECT_EQ(RecoveryJournal(state.path(), folder.path(), "French").path(), paths[0]);
}

TEST_F(Journal, RemoveLeavesNoJournal) {
    edit();
    ASSERT_EQ(journal.write(session, 0), 0);
    journal.remove();
    EXPECT_FALSE(journal.read());
    // The listing covers the whole state folder, so no helper file may stay behind either.
    EXPECT_EQ(state.listing(), "");
}

TEST_F(Journal, TheStateFolderComesFromTheEnvironment) {
    struct Case {
        const char* name;
        const char* stateHome;  // nullptr: unset
        const char* expected;
    };
    const Case cases[] = {
        {"absolute XDG_STATE_HOME", "/var/state", "/var/state/torvel/recovery"},
        {"relative XDG_STATE_HOME is ignored", "state", "/home/ann/.local/state/torvel/recovery"},
        {"unset", nullptr, "/home/ann/.local/state/torvel/recovery"},
    };
    // The values are copied because setenv may change the storage getenv points to. Afterwards the
    // `stateHome` pointer only tells whether the variable was set at all, which decides between
    // restoring and unsetting it.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* stateHome = std::getenv("XDG_STATE_HOME");
    const std::string savedStateHome = stateHome ? stateHome : "";
    ::setenv("HOME", "/home/ann", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stateHome) ::setenv("XDG_STATE_HOME", c.stateHome, 1);
        else ::unsetenv("XDG_STATE_HOME");
        // The environment has to be read on each call, since it changes between the cases.
        EXPECT_EQ(RecoveryJournal::defaultStateFolder(), fs::path(c.expected));
    }
    ::setenv("HOME", home.c_str(), 1);
    if (stateHome) ::setenv("XDG_STATE_HOME", savedStateHome.c_str(), 1);
    else ::unsetenv("XDG_STATE_HOME");
}

// The journal before the failed write stays whole, and the error says why.
TEST_F(Journal, AFailedWriteLeavesTheJournalBefore) {
    session.setTranslation(1, "first");
    ASSERT_EQ(journal.write(session, 1), 0);
    const std::string before = state.read(journal.path().filename().string());
    // 5000 bytes cannot fit under the 1000-byte limit set below, so the write must fail partway.
    session.setTranslation(2, std::string(5000, 'x'));

    // The limit is set in a child because it holds for the whole process and a lowered hard limit
    // cannot be raised again without privileges.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // By default SIGXFSZ kills a process that writes past its limit. With the signal ignored
        // the write fails with EFBIG instead, and the child can report that in its exit status;
        // _exit then skips destructors and exit handlers inherited from the parent.
        torvel::platform::ignoreFileSizeSignal();
        struct rlimit limit = {1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(journal.write(session, 2) == EFBIG ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the write was killed by a signal";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "not a full disk's error";
    EXPECT_EQ(state.read(journal.path().filename().string()), before);

    ::chmod(state.path().c_str(), 0555);
    // A folder without write permission takes no new entries, so the write fails with EACCES.
    // Permission bits do not bind root, so this expects an ordinary user.
    EXPECT_EQ(journal.write(session, 3), EACCES);
    ::chmod(state.path().c_str(), 0755);
    EXPECT_EQ(state.read(journal.path().filename().string()), before);
    // Only the earlier journal is listed: neither failed write left a partial file beside it.
    EXPECT_EQ(state.listing(), journal.path().filename().string());
}

}  // namespace
