// The recovery journal: what it keeps of the unsaved edits (texts,
// acceptances, a conversion), that it comes back byte for byte and to the
// same rows, or is refused as a typed text would be, that a damaged or
// foreign journal is never applied, that each window keeps its own, found by
// the folder's identity and never taken while its window lives, and that a
// journal write that fails or is killed leaves the one before untouched.
#include "data/recovery/RecoveryJournal.h"
#include "data/Workspace.h"
#include "platform/FileSizeSignal.h"
#include "platform/TextCodec.h"

#include "Succeeded.h"
#include "TestCollator.h"
#include "TestEncodings.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace torvel::data;
using torvel::platform::hashBytes;
using torvel::platform::TextCodec;
using torvel::test::TestEncodings;
using torvel::test::TestFolder;
using torvel::test::succeeded;
using torvel::test::testCollator;
namespace fs = std::filesystem;

namespace {

// Two rows share MENU_OPEN, a third names it in another letter case.
const std::string english =
    "English\r\n\r\nMENU_OPEN Open\r\nMENU_SAVE Save\r\nMENU_OPEN Open again\r\nmenu_open open\r\nQUIT Quit\r\n";
const std::string french = "French\r\n\r\nMENU_OPEN Ouvrir\r\nQUIT Quitter\r\n";

class Journal : public ::testing::Test {
protected:
    Journal() {
        folder.write("English.txt", english);
        folder.write("French.txt", french);
        EXPECT_TRUE(succeeded(session.reload()));
        EXPECT_TRUE(succeeded(session.chooseLanguage("French")));
    }
    // The edits a crash would lose: texts no line of a file could hold, on
    // the second and third rows that share an identifier.
    void edit() {
        session.setTranslation(3, std::string("Ouvrir\0encore", 13));
        session.setTranslation(4, "ouvrir \xff\r");
        session.setTranslation(2, "");
    }

    TestFolder folder;
    TestFolder state;
    Workspace session{folder.path(), testCollator()};
    RecoveryJournal journal{state.path(), folder.path(), "French", "window-1"};
};

TEST_F(Journal, EditsComeBackToTheirRowsAndSaveTheSameBytes) {
    edit();
    ASSERT_EQ(journal.write(session, 1'800'000'000), 0);
    ASSERT_EQ(session.save(), std::nullopt);
    const std::string expected = folder.read("French.txt");
    folder.write("French.txt", french);

    Workspace next{folder.path(), testCollator()};
    ASSERT_TRUE(succeeded(next.reload()));
    ASSERT_TRUE(succeeded(next.chooseLanguage("French")));
    const auto edits = journal.read();
    ASSERT_TRUE(edits);
    EXPECT_EQ(edits->writtenAt, 1'800'000'000);
    EXPECT_EQ(edits->entries.size(), 3u);
    const RecoveryResult result = RecoveryJournal::apply(*edits, next);
    EXPECT_EQ(result.applied, 3u);
    EXPECT_EQ(result.unmatched, 0u);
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

    Workspace next{folder.path(), testCollator()};
    ASSERT_TRUE(succeeded(next.reload()));
    ASSERT_TRUE(succeeded(next.chooseLanguage("French")));
    const RecoveryResult result = RecoveryJournal::apply(*journal.read(), next);
    EXPECT_EQ(result.applied, 2u);
    EXPECT_EQ(result.unmatched, 1u);
    EXPECT_EQ(next.table().cell(TranslationColumn, 1), "Quitter!");
    EXPECT_EQ(next.table().cell(TranslationColumn, 2), "Ouvrir!");
}

TEST_F(Journal, DamagedOrForeignJournalsAreNeverRead) {
    edit();
    const std::string whole = RecoveryJournal::encode(session, 7);
    ASSERT_TRUE(RecoveryJournal::decode(whole));
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(RecoveryJournal::decode(whole.substr(0, size))) << "cut to " << size << " bytes";
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string flipped = whole;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x10);
        EXPECT_FALSE(RecoveryJournal::decode(flipped)) << "byte " << at << " changed";
    }
    // Another language's journal under this one's name.
    Workspace german{folder.path(), testCollator()};
    ASSERT_TRUE(succeeded(german.reload()));
    ASSERT_TRUE(succeeded(german.chooseLanguage("German")));
    german.setTranslation(1, "Öffnen");
    fs::create_directories(journal.path().parent_path());
    state.write(journal.path().filename().string(), RecoveryJournal::encode(german, 0));
    EXPECT_TRUE(RecoveryJournal::findLeft(state.path(), folder.path(), "French").empty());
}

TEST_F(Journal, OneFilePerWindowFolderAndLanguage) {
    TestFolder other;
    const fs::path paths[] = {journal.path(),
                              RecoveryJournal(state.path(), folder.path(), "German", "window-1").path(),
                              RecoveryJournal(state.path(), other.path(), "French", "window-1").path(),
                              RecoveryJournal(state.path(), folder.path(), "French", "window-2").path()};
    for (std::size_t i = 1; i < std::size(paths); ++i) EXPECT_NE(paths[0], paths[i]) << i;
    EXPECT_EQ(paths[0].parent_path(), state.path());
    EXPECT_EQ(RecoveryJournal(state.path(), folder.path(), "French", "window-1").path(), paths[0]);
    EXPECT_NE(RecoveryJournal::newSession(), RecoveryJournal::newSession());
}

TEST_F(Journal, RemoveLeavesNoJournal) {
    edit();
    ASSERT_EQ(journal.write(session, 0), 0);
    journal.remove();
    EXPECT_FALSE(journal.read());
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
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* stateHome = std::getenv("XDG_STATE_HOME");
    const std::string savedStateHome = stateHome ? stateHome : "";
    ::setenv("HOME", "/home/ann", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stateHome) ::setenv("XDG_STATE_HOME", c.stateHome, 1);
        else ::unsetenv("XDG_STATE_HOME");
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
    session.setTranslation(2, std::string(5000, 'x'));

    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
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
    EXPECT_EQ(journal.write(session, 3), EACCES);
    ::chmod(state.path().c_str(), 0755);
    EXPECT_EQ(state.read(journal.path().filename().string()), before);
    EXPECT_EQ(state.listing(), journal.path().filename().string());
}

// Two windows on one folder and language: each writes its own journal, the
// save of one leaves the other's, and a journal is offered (and taken) only
// once its window is gone.
TEST_F(Journal, EachWindowKeepsItsOwnAndNoneIsTakenWhileItsWindowLives) {
    session.setTranslation(1, "Ouvrir!");
    Workspace second{folder.path(), testCollator()};
    ASSERT_TRUE(succeeded(second.reload()));
    ASSERT_TRUE(succeeded(second.chooseLanguage("French")));
    second.setTranslation(5, "Quitter!");
    RecoveryJournal secondJournal{state.path(), folder.path(), "French", "window-2"};
    ASSERT_EQ(journal.write(session, 1), 0);
    ASSERT_EQ(secondJournal.write(second, 2), 0);
    EXPECT_TRUE(RecoveryJournal::findLeft(state.path(), folder.path(), "French").empty()) << "both windows live";

    ASSERT_EQ(second.save(Workspace::Overwrite::Always), std::nullopt);
    secondJournal.remove();
    EXPECT_TRUE(fs::exists(journal.path())) << "the other window's save took this one's journal";

    // The first window goes as a crash would take it.
    const fs::path path = journal.path();
    journal = RecoveryJournal(state.path(), folder.path(), "French", "window-3");
    auto left = RecoveryJournal::findLeft(state.path(), folder.path(), "French");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].path, path);
    ASSERT_EQ(left[0].edits.entries.size(), 1u);
    EXPECT_EQ(left[0].edits.entries[0].text, "Ouvrir!");
    EXPECT_TRUE(RecoveryJournal::findLeft(state.path(), folder.path(), "French").empty())
        << "taken by the window that found it";
    left.clear();
    EXPECT_EQ(RecoveryJournal::findLeft(state.path(), folder.path(), "French").size(), 1u) << "left for later";
}

// The journal names the folder itself: however the folder is named next
// time, it is found, and another folder put where it was is not it.
TEST(JournalKeying, FoundByTheFolderWhateverItIsCalled) {
    struct Case {
        const char* name;
        const char* written;  // the folder as the window that wrote the journal named it
        const char* renamed;  // what "a" becomes before the next window; nullptr: nothing; "": removed
        const char* found;    // the folder as the next window names it
        std::size_t journals;
    };
    const Case cases[] = {
        {"as written", "a", nullptr, "a", 1},
        {"a trailing slash", "a/", nullptr, "a", 1},
        {"through a symbolic link", "a", nullptr, "link", 1},
        {"written through the link", "link", nullptr, "a", 1},
        {"with a dot-dot", "a/sub/..", nullptr, "a", 1},
        {"the folder renamed", "a", "b", "b", 1},
        {"the renamed folder through the link", "a", "b", "link", 1},
        {"another folder where it was", "a", "b", "a", 0},
        {"another folder made after it was removed", "a", "", "a", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder root, state;
        fs::create_directories(root / "a/sub");
        const std::string written = (root.path() / c.written).string();
        {
            Workspace session{written, testCollator()};
            std::ofstream(root / "a/English.txt", std::ios::binary) << "English\n\nQUIT Quit\n";
            std::ofstream(root / "a/French.txt", std::ios::binary) << "French\n\nQUIT Quitter\n";
            fs::create_directory_symlink(root / "a", root / "link");
            ASSERT_TRUE(succeeded(session.reload()));
            ASSERT_TRUE(succeeded(session.chooseLanguage("French")));
            session.setTranslation(1, "Quitter!");
            RecoveryJournal journal(state.path(), written, "French", "gone");
            ASSERT_EQ(journal.write(session, 0), 0);
        }
        if (c.renamed && !*c.renamed) {
            // The inode of a folder just removed is given to the next one made.
            fs::remove_all(root / "a");
            fs::create_directories(root / "a/sub");
            std::ofstream(root / "a/English.txt", std::ios::binary) << "English\n\nQUIT Quit\n";
        } else if (c.renamed) {
            fs::rename(root / "a", root / c.renamed);
            fs::remove(root / "link");
            fs::create_directory_symlink(root / c.renamed, root / "link");
            fs::create_directory(root / "a");
        }
        const auto left = RecoveryJournal::findLeft(state.path(), root / c.found, "French");
        EXPECT_EQ(left.size(), c.journals);
    }
}

// Little-endian base-128, as the journal writes its numbers.
void putNumber(std::string& out, std::uint64_t value) {
    for (; value >= 0x80; value >>= 7) out.push_back(static_cast<char>((value & 0x7F) | 0x80));
    out.push_back(static_cast<char>(value));
}
void putText(std::string& out, std::string_view text) {
    putNumber(out, text.size());
    out.append(text);
}

// Users' disks hold journals of the version before, named by the folder's
// path: they are still offered and recovered.
TEST_F(Journal, TheVersionBeforesJournalIsStillRecovered) {
    std::string old = "TORVEL RECOVERY 1\n";
    putNumber(old, 1'700'000'000);
    putText(old, session.folder().string());
    putText(old, "French");
    const auto& file = session.languageFile().identity;
    putNumber(old, 1);
    putNumber(old, file.size);
    putNumber(old, static_cast<std::uint64_t>(file.modified));
    putNumber(old, file.hash);
    putNumber(old, 1);
    putNumber(old, 0);
    putText(old, "QUIT");
    putText(old, "Quitter!");
    const std::uint64_t checksum = hashBytes(old);
    old.append(reinterpret_cast<const char*>(&checksum), 8);
    char name[40];
    std::snprintf(name, sizeof name, "%016llx.journal",
                  static_cast<unsigned long long>(hashBytes(session.folder().string() + '\0' + "French")));
    state.write(name, old);

    auto left = RecoveryJournal::findLeft(state.path(), folder.path(), "French");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].edits.writtenAt, 1'700'000'000);
    EXPECT_EQ(RecoveryJournal::apply(left[0].edits, session).applied, 1u);
    EXPECT_EQ(session.table().cell(TranslationColumn, 5), "Quitter!");
    EXPECT_TRUE(RecoveryJournal::findLeft(state.path(), folder.path(), "German").empty());
}

// A journal holds translations: readable by its owner alone, whatever the
// umask, and even over one an earlier version left readable by all.
TEST_F(Journal, IsReadableByItsOwnerAlone) {
    session.setTranslation(1, "secret");
    const mode_t mask = ::umask(022);
    fs::create_directories(journal.path().parent_path());
    state.write(journal.path().filename().string(), "old");
    ::chmod(journal.path().c_str(), 0644);
    for (int write = 0; write < 2; ++write) {
        ASSERT_EQ(journal.write(session, write), 0);
        struct stat st {};
        ASSERT_EQ(::stat(journal.path().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << "write " << write;
        journal.remove();
    }
    ::umask(mask);
}

// Recovery puts every kind of unsaved change back: what a save of the
// session would have written, the recovered session writes too, in the
// language file and in its record.
class Recovered : public ::testing::Test {
protected:
    // Recovers the journal of `session` into a fresh session on the files as
    // they were loaded, then saves both in turn: the same bytes.
    void expectRecoveredExactly(Workspace& session, const std::string& loaded) {
        const std::string bytes = RecoveryJournal::encode(session, 0);
        ASSERT_EQ(session.save(Workspace::Overwrite::Always), std::nullopt);
        const std::string saved = folder.read("French.txt");
        const std::string record = folder.exists(".French.record") ? folder.read(".French.record") : "";
        folder.write("French.txt", loaded);
        // What the recovery puts back, not the record the first save wrote.
        fs::remove(folder / ".French.record");

        Workspace next{folder.path(), testCollator()};
        ASSERT_TRUE(succeeded(next.reload()));
        ASSERT_TRUE(succeeded(next.chooseLanguage("French")));
        const auto edits = RecoveryJournal::decode(bytes);
        ASSERT_TRUE(edits);
        (void)RecoveryJournal::apply(*edits, next);
        EXPECT_TRUE(next.isModified());
        ASSERT_EQ(next.save(Workspace::Overwrite::Always), std::nullopt);
        EXPECT_EQ(folder.read("French.txt"), saved);
        EXPECT_EQ(folder.exists(".French.record") ? folder.read(".French.record") : "", record);
    }
    std::unique_ptr<Workspace> open(const std::string& loaded) {
        folder.write("English.txt", "English\r\n\r\nMENU_OPEN Open\r\nMENU_SAVE Save\r\nQUIT Quit\r\n");
        folder.write("French.txt", loaded);
        auto session = std::make_unique<Workspace>(folder.path(), testCollator());
        EXPECT_TRUE(succeeded(session->reload()));
        EXPECT_TRUE(succeeded(session->chooseLanguage("French")));
        return session;
    }

    TestFolder folder;
};

TEST_F(Recovered, Acceptances) {
    const std::string file = "French\r\n\r\nMENU_OPEN Ouvrir.\r\nMENU_SAVE Save\r\nQUIT Quitter\r\n";
    auto session = open(file);
    ASSERT_EQ(session->accept({1, 2}), 2u);
    session->setTranslation(3, "Quitter!");
    expectRecoveredExactly(*session, file);
    EXPECT_NE(folder.read(".French.record").find("MENU_SAVE accepted "), std::string::npos);
}

// An acceptance holds for the English text it was given with: another text
// since then ends it, as an edit of the English text would.
TEST_F(Recovered, AcceptancesOfAChangedEnglishTextLapse) {
    const std::string file = "French\r\n\r\nMENU_SAVE Save\r\n";
    auto session = open(file);
    ASSERT_EQ(session->accept({2}), 1u);
    const std::string bytes = RecoveryJournal::encode(*session, 0);
    // Still one to accept ("Save" fails the check of the final "!"), but not
    // the one that was accepted.
    folder.write("English.txt", "English\r\n\r\nMENU_OPEN Open\r\nMENU_SAVE Save!\r\nQUIT Quit\r\n");
    Workspace next{folder.path(), testCollator()};
    ASSERT_TRUE(succeeded(next.reload()));
    ASSERT_TRUE(succeeded(next.chooseLanguage("French")));
    (void)RecoveryJournal::apply(*RecoveryJournal::decode(bytes), next);
    EXPECT_EQ(next.table().cell(TranslationColumn, 2), "Save");
    EXPECT_FALSE(next.isAccepted(2));
}

// Convert to UTF-8 is an unsaved change like a typed text: the recovered
// session writes the whole file in UTF-8, never UTF-8 texts among
// windows-1252 ones.
TEST_F(Recovered, AConversionBeforeTheTextsTypedInIt) {
    const std::string file = "French\r\n\r\nMENU_OPEN Ouvrir\r\nQUIT Quitt\xe9\r\n";
    auto session = open(file);
    ASSERT_EQ(session->languageFile().encoding.name(), "windows-1252");
    ASSERT_FALSE(session->convertLanguage(torvel::platform::TextCodec::forEncoding("UTF-8")).refused);
    ASSERT_FALSE(session->setTranslationText(2, u"Enregistrer ő"));
    expectRecoveredExactly(*session, file);
    EXPECT_NE(folder.read("French.txt").find("Quitt\xc3\xa9"), std::string::npos);
}

// A recovered text the file's encoding cannot hold fares as it would if it
// were typed into the recovered session: the same table, the same marks,
// and a save that writes (or refuses) the same.
TEST(RecoveredText, TheEncodingCannotHoldIsTreatedAsTyped) {
    struct Case {
        const char* name;
        const char* typedIn;     // the encoding the text was typed in
        const char* recoveredIn; // the file's encoding at recovery
        // Whether the crashed session certainly held the text: one that
        // refuses it outright when typed leaves nothing to recover.
        bool held;
    };
    const Case cases[] = {
        {"typed into a windows-1252 file", "windows-1252", "windows-1252", false},
        {"typed in UTF-8, read as windows-1252 next time", "UTF-8", "windows-1252", true},
    };
    const std::u16string text = u"Ouvrir ő";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        folder.write("English.txt", "English\r\n\r\nMENU_OPEN Open\r\nQUIT Quit\r\n");
        folder.write("French.txt", "French\r\n\r\nQUIT Quitter\r\n");
        std::list<TestEncodings> encodings;  // each session's, kept while it lives
        auto session = [&](const char* encoding) {
            auto opened = std::make_unique<Workspace>(folder.path(), testCollator());
            opened->setChosenEncodings(&encodings.emplace_back(encoding));
            EXPECT_TRUE(succeeded(opened->reload()));
            EXPECT_TRUE(succeeded(opened->chooseLanguage("French")));
            return opened;
        };
        auto crashed = session(c.typedIn);
        (void)crashed->setTranslationText(1, text);
        const std::string bytes = RecoveryJournal::encode(*crashed, 0);

        auto recovered = session(c.recoveredIn);
        const RecoveryResult result = RecoveryJournal::apply(*RecoveryJournal::decode(bytes), *recovered);
        auto typed = session(c.recoveredIn);
        const bool refused = typed->setTranslationText(1, text).has_value();
        EXPECT_TRUE(refused);
        if (c.held) {
            EXPECT_EQ(result.unencodable, 1u);
        }
        EXPECT_EQ(recovered->table().cell(TranslationColumn, 1), typed->table().cell(TranslationColumn, 1));
        const auto typedSave = typed->save(Workspace::Overwrite::Always);
        const std::string typedBytes = folder.read("French.txt");
        folder.write("French.txt", "French\r\n\r\nQUIT Quitter\r\n");
        const auto recoveredSave = recovered->save(Workspace::Overwrite::Always);
        EXPECT_EQ(recoveredSave.has_value(), typedSave.has_value());
        EXPECT_EQ(folder.read("French.txt"), typedBytes);
    }
}

// A journal write killed at any moment leaves the journal before it or the
// new one, whole: a real process killed with SIGKILL while it writes
// journals of several megabytes, fifteen times.
TEST_F(Journal, AKilledWriteLeavesTheOldJournalOrTheNewWhole) {
    constexpr std::size_t textSize = 4 << 20;
    for (int kill = 0; kill < 15; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ::close(started[0]);
            RecoveryJournal writer{state.path(), folder.path(), "French", "killed"};
            for (int i = 0;; ++i) {
                session.setTranslation(1, std::string(textSize, static_cast<char>('a' + (kill + i) % 26)));
                if (::write(started[1], "w", 1) != 1) ::_exit(1);
                if (writer.write(session, i) != 0) ::_exit(2);
            }
        }
        ::close(started[1]);
        // Killed during the second to fourth write: one at least was whole.
        char byte = 0;
        for (int writes = 0; writes < 2 + kill % 3; ++writes) ASSERT_EQ(::read(started[0], &byte, 1), 1);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(started[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

        auto left = RecoveryJournal::findLeft(state.path(), folder.path(), "French");
        ASSERT_EQ(left.size(), 1u);
        ASSERT_EQ(left[0].edits.entries.size(), 1u);
        const std::string_view text = left[0].edits.entries[0].text;
        EXPECT_EQ(text.size(), textSize);
        EXPECT_EQ(text.find_first_not_of(text.front()), std::string_view::npos);
        for (const auto& entry : fs::directory_iterator(state.path()))
            EXPECT_EQ(entry.path().extension(), ".journal") << "a temporary file left: " << entry.path();
    }
}

}  // namespace
