// Whole-file reads, telling one file by any name, and the renames and links
// that never replace a file.
#include "platform/Files.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace torvel::platform;
using torvel::test::TestFolder;
namespace fs = std::filesystem;

namespace {

TEST(ReadWholeFile, TellsMissingFromUnreadable) {
    TestFolder folder;
    // The length 3 is given because a bare literal would end the string at its NUL; the read must
    // bring back the bytes on both sides of it.
    folder.write("a.txt", std::string("x\0y", 3));
    FileContents ok = readWholeFile(folder / "a.txt");
    EXPECT_EQ(ok.status, ReadStatus::Ok);
    EXPECT_EQ(ok.bytes, std::string("x\0y", 3));
    EXPECT_EQ(readWholeFile(folder / "none.txt").status, ReadStatus::Missing);
    // A directory comes back as Failed with the error of the system, not as NotRegular like the
    // FIFO and the devices below.
    fs::create_directory(folder / "dir.txt");
    FileContents failed = readWholeFile(folder / "dir.txt");
    EXPECT_EQ(failed.status, ReadStatus::Failed);
    EXPECT_EQ(systemErrorText(failed.error), "Is a directory");
}

// A FIFO blocks an ordinary open until a writer comes, and a device may
// never end: each read runs in a child process that an alarm ends if it
// hangs.
TEST(ReadWholeFile, RefusesWhatIsNoRegularFileWithoutBlocking) {
    TestFolder folder;
    ASSERT_EQ(::mkfifo((folder / "fifo.txt").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", folder / "zero.txt");
    fs::create_symlink("/dev/null", folder / "null.txt");
    fs::create_symlink("fifo.txt", folder / "to-fifo.txt");
    for (const char* name : {"fifo.txt", "zero.txt", "null.txt", "to-fifo.txt"}) {
        SCOPED_TRACE(name);
        pid_t child = ::fork();
        ASSERT_NE(child, -1);
        // The child reports through its exit code alone, as a failed EXPECT in it would be lost to
        // the parent. Leaving by _exit runs no destructors, so the child's copy of the folder
        // object does not act on the directory the parent still uses.
        if (child == 0) {
            ::alarm(5);
            const FileContents contents = readWholeFile(folder / name);
            ::_exit(contents.status == ReadStatus::NotRegular && contents.bytes.empty() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // The alarm's signal kills the child, so WIFEXITED is false after a hang; exit code 1
        // means that the read did return, but with another status or with bytes.
        ASSERT_TRUE(WIFEXITED(status)) << "the read hung or ran out of memory";
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

TEST(IsSameFile, TellsOneFileByAnyNameFromTwoFiles) {
    TestFolder folder;
    folder.write("a", "same");
    folder.write("b", "same");
    fs::create_symlink("a", folder / "link");
    fs::create_hard_link(folder / "a", folder / "hard");
    EXPECT_TRUE(isSameFile(folder / "a", folder / "link"));
    EXPECT_TRUE(isSameFile(folder / "hard", folder / "a"));
    EXPECT_TRUE(isSameFile(folder / "a", folder.path() / "." / "a"));
    EXPECT_FALSE(isSameFile(folder / "a", folder / "b"));
    // Equal paths are not enough: a file that does not exist is not the same as anything, itself
    // included.
    EXPECT_FALSE(isSameFile(folder / "missing", folder / "missing"));
}

TEST(RenameNoReplace, NeverReplacesAnExistingFile) {
    TestFolder folder;
    folder.write("a", "A");
    folder.write("b", "B");
    EXPECT_FALSE(renameNoReplace(folder / "a", folder / "b"));
    EXPECT_EQ(folder.read("a"), "A");
    EXPECT_EQ(folder.read("b"), "B");
    EXPECT_TRUE(renameNoReplace(folder / "a", folder / "c"));
    EXPECT_EQ(folder.listing(), "b c");
    EXPECT_FALSE(renameNoReplace(folder / "missing", folder / "d"));
}

TEST(LinkOrCopyNoReplace, MakesASecondNameOnlyWhenFree) {
    TestFolder folder;
    folder.write("a", "A");
    folder.write("b", "B");
    EXPECT_FALSE(linkOrCopyNoReplace(folder / "a", folder / "b"));
    EXPECT_EQ(folder.read("b"), "B");
    EXPECT_TRUE(linkOrCopyNoReplace(folder / "a", folder / "c"));
    EXPECT_EQ(folder.read("c"), "A");
    EXPECT_EQ(folder.read("a"), "A");
}

// The copy made where the file system has no hard links.
TEST(LinkOrCopyNoReplace, CopiesWhereNoHardLinkCanBeMade) {
    // EPERM is what link() reports on a file system without hard links. The replacement belongs to
    // no object and would outlive the test, so it is reset with nullptr below; the checks before
    // that are EXPECT, which carry on after a failure and so still reach the reset.
    testSeams::setLinkFunction([](const char*, const char*) {
        errno = EPERM;
        return -1;
    });
    TestFolder folder;
    folder.write("a", std::string("A\0\r\n", 4));
    folder.write("b", "B");
    EXPECT_FALSE(linkOrCopyNoReplace(folder / "a", folder / "b"));
    EXPECT_TRUE(linkOrCopyNoReplace(folder / "a", folder / "c"));
    testSeams::setLinkFunction(nullptr);
    EXPECT_EQ(folder.read("b"), "B");
    EXPECT_EQ(folder.read("c"), std::string("A\0\r\n", 4));
    // A hard link would have raised this count to 2.
    EXPECT_EQ(fs::hard_link_count(folder / "a"), 1u) << "a copy, not a second name";
    EXPECT_EQ(folder.listing(), "a b c");
}

}  // namespace
