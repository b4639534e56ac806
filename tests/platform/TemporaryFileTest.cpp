// The temporary files of saves: which ones count as leftovers of a killed
// writer (its own names only, and only once the writer is gone), and a save
// killed by SIGKILL whose leftover the next load of a language removes.
#include "data/files/FileFormat.h"
#include "data/files/LoadAndSave.h"
#include "data/table/TranslationTable.h"
#include "data/Workspace.h"
#include "platform/Files.h"
#include "platform/IdentifierCollator.h"
#include "platform/TemporaryFile.h"
#include "platform/TextCodec.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace torvel::data;
using torvel::platform::TemporaryFile;
using torvel::test::TestFolder;
namespace fs = std::filesystem;

namespace {

pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Another process's save mid-way: its file must stay, whichever sign of
// life it shows (its process, or the lock on the file it writes).
TEST(TemporaryFile, ALeftoverIsRemovedOnlyOnceItsWriterIsGone) {
    TestFolder folder;
    const std::string gone = std::to_string(endedProcess());
    const std::string alive = std::to_string(::getppid());
    const std::string deadWriter = ".French.txt.torvel-save." + gone + ".a1B2c3";
    const std::string liveWriter = ".French.txt.torvel-save." + alive + ".a1B2c3";
    const std::string lockedByItsWriter = ".French.txt.torvel-save." + gone + ".d4E5f6";
    for (const std::string& name : {deadWriter, liveWriter, lockedByItsWriter}) folder.write(name, "text");
    // A writer in another PID namespace: its id is free here, its lock holds.
    const int locked = ::open((folder / lockedByItsWriter).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(locked, 0);
    ASSERT_EQ(::flock(locked, LOCK_EX), 0);

    TemporaryFile::removeLeftovers(folder.path());
    EXPECT_FALSE(folder.exists(deadWriter));
    EXPECT_TRUE(folder.exists(liveWriter));
    EXPECT_TRUE(folder.exists(lockedByItsWriter));

    ::close(locked);
    TemporaryFile::removeLeftovers(folder.path());
    EXPECT_FALSE(folder.exists(lockedByItsWriter));
    EXPECT_TRUE(folder.exists(liveWriter));
}

TranslationTable largeTable() {
    TranslationTable table;
    constexpr std::size_t entries = 1'000'000;
    table.setRowCount(entries + 1);
    for (std::size_t row = 1; row <= entries; ++row) {
        const std::string number = std::to_string(row);
        table.setCell(IdentColumn, row, "K" + number);
        table.setCell(TranslationColumn, row, "texte numéro " + number);
    }
    return table;
}

// Whether a save of French.txt is writing its hidden temporary file (not the
// user's look-alike), with bytes in it already.
bool temporaryBeingWritten(const TestFolder& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        std::error_code ignored;
        if (name.starts_with(".French.txt.") && name != ".French.txt.a1B2c3" && entry.file_size(ignored) > 0)
            return true;
    }
    return false;
}

bool hasLeftover(const TestFolder& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
        if (entry.path().filename().string().starts_with(".French.txt.torvel-save.")) return true;
    return false;
}

// Starts a process that saves `table` as French over and over, so a kill
// finds one mid-write whenever it comes, and kills it once it writes.
void killASave(const TranslationTable& table, const TestFolder& folder) {
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        torvel::platform::testSeams::setUnnamedTemporaryFiles(false);
        for (;;) (void)saveLanguage(table, folder.path(), "French");
    }
    while (!temporaryBeingWritten(folder) && ::waitpid(child, nullptr, WNOHANG) == 0) std::this_thread::yield();
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

// A real save killed by SIGKILL while it writes its named temporary file (a
// file system without O_TMPFILE): the full-size leftover must not outlive the
// next load of a language, while a user's look-alike file stays.
TEST(TemporaryFile, ALoadRemovesWhatAKilledSaveLeft) {
    TestFolder folder;
    folder.write("English.txt", "h\n\nK1 one\n");
    folder.write("French.txt", "h\n\nK1 un\n");
    folder.write(".French.txt.a1B2c3", "the user's own");
    const TranslationTable table = largeTable();
    // The kill may fall between two saves, when none is being written.
    for (int attempt = 0; attempt < 20 && !hasLeftover(folder); ++attempt) killASave(table, folder);
    ASSERT_TRUE(hasLeftover(folder)) << "no kill came during a save: " << folder.listing();

    const torvel::platform::TextCodec codec("UTF-8");
    const torvel::platform::IdentifierCollator collator("en_US", codec);
    Workspace session{folder.path(), collator};
    (void)session.reload();
    (void)session.chooseLanguage("French");
    std::string listing = folder.listing();
    EXPECT_TRUE(listing == ".French.txt.a1B2c3 English.txt French.txt" ||
                listing == ".French.txt.a1B2c3 English.txt French.txt French.~txt")
        << listing;
    EXPECT_EQ(folder.read(".French.txt.a1B2c3"), "the user's own");
}

// Unnamed where the file system allows, so a kill leaves nothing; the
// named form otherwise. Either way the name appears only when published.
TEST(TemporaryFile, HasANameOnlyOncePublished) {
    for (bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        TemporaryFile::allowUnnamed(unnamed);
        TestFolder folder;
        folder.write("x.txt", "old");
        TemporaryFile temp;
        ASSERT_EQ(temp.create(folder.path(), "x.txt", 0644), 0);
        ASSERT_EQ(::write(temp.fd(), "new", 3), 3);
        if (unnamed) EXPECT_EQ(folder.listing(), "x.txt");
        else EXPECT_EQ(folder.listing().size(),
                       (".x.txt.torvel-save." + std::to_string(::getpid()) + ".XXXXXX x.txt").size());
        EXPECT_EQ(temp.publish(folder / "x.txt", TemporaryFile::Publish::NoReplace), EEXIST);
        EXPECT_EQ(folder.listing(), "x.txt");

        TemporaryFile other;
        ASSERT_EQ(other.create(folder.path(), "x.txt", 0644), 0);
        ASSERT_EQ(::write(other.fd(), "new", 3), 3);
        EXPECT_EQ(other.publish(folder / "x.txt", TemporaryFile::Publish::Replace), 0);
        EXPECT_EQ(folder.read("x.txt"), "new");
        EXPECT_EQ(folder.listing(), "x.txt");
    }
    TemporaryFile::allowUnnamed(true);
}

}  // namespace
