/*
 * Checks the platform layer against the real file system and environment, from listing and reading
 * files through linking, renaming and publishing them to decoding text and comparing identifiers.
 * The tests that write files each work in a TestFolder of their own and judge the outcome by
 * return values and by what the folder then lists and holds. The collators are built on a
 * TextCodec, which has to exist first. The link function, the permission for unnamed temporary
 * files and LC_ALL are shared by the whole process, so a test that changes one puts it back at its
 * end.
 */
#include "platform/FileSearch.h"
#include "platform/Files.h"
#include "platform/IdentifierCollator.h"
#include "platform/TemporaryFile.h"
#include "platform/TextCodec.h"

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

TEST(FindFiles, ListsVisibleRegularTxtFilesSorted) {
    TestFolder folder;
    for (const char* name : {"French.txt", "English.txt", "de.txt", "pt.br.txt", "French.~txt",
                             ".hidden.txt", ".txt", "notes.TXT", "readme.md", "x.txt.bak", "-.txt",
                             "a&b.txt"})
        folder.write(name, "");
    fs::create_directory(folder / "folder.txt");
    fs::create_symlink("de.txt", folder / "link.txt");
    fs::create_symlink("nowhere", folder / "dangling.txt");
    // Names starting with a dot are hidden, which rules out ".txt" itself, and the ending is
    // matched with its case, which rules out notes.TXT. Only the end of the name counts: pt.br.txt
    // is in, x.txt.bak is out.
    EXPECT_EQ(findFiles(folder.path(), ".txt"),
              (std::vector<std::string>{"-.txt", "English.txt", "French.txt", "a&b.txt", "de.txt",
                                        "link.txt", "pt.br.txt"}));
}

TEST(FindFiles, MissingFolderGivesNothing) {
    EXPECT_TRUE(findFiles("/nonexistent/folder", ".txt").empty());
}

TEST(ReadWholeFile, TellsMissingFromUnreadable) {
    TestFolder folder;
    folder.write("a.txt", std::string("x\0y", 3));
    FileContents ok = readWholeFile(folder / "a.txt");
    EXPECT_EQ(ok.status, ReadStatus::Ok);
    EXPECT_EQ(ok.bytes, std::string("x\0y", 3));
    EXPECT_EQ(readWholeFile(folder / "none.txt").status, ReadStatus::Missing);
    fs::create_directory(folder / "dir.txt");
    FileContents failed = readWholeFile(folder / "dir.txt");
    EXPECT_EQ(failed.status, ReadStatus::Failed);
    // The error number travels with the status, so a caller can show the system's own words for
    // it.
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
        // No gtest check is made in the child, since its result would stay in that process; the
        // exit code carries the verdict, 0 for NotRegular without bytes. _exit also skips the
        // destructor of the child's copy of folder.
        if (child == 0) {
            ::alarm(5);
            const FileContents contents = readWholeFile(folder / name);
            ::_exit(contents.status == ReadStatus::NotRegular && contents.bytes.empty() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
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
    // Both sides fail to name a file here, and two failures must not pass for a match.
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
    // The refused rename left both files alone; this one moved a to c, so a is no longer listed.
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
    // Stands in for link() and fails as it does where hard links are not supported, which forces
    // the copy. It stays in force until the reset below, so the checks in between must not return
    // early.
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
    EXPECT_EQ(fs::hard_link_count(folder / "a"), 1u) << "a copy, not a second name";
    EXPECT_EQ(folder.listing(), "a b c");
}

// Unnamed where the file system allows, so a kill leaves nothing; the
// named form otherwise. Either way the name appears only when published.
TEST(TemporaryFile, HasANameOnlyOncePublished) {
    for (bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        // The setting is static and must come before create(), which picks the form of the file.
        TemporaryFile::allowUnnamed(unnamed);
        TestFolder folder;
        folder.write("x.txt", "old");
        TemporaryFile temp;
        ASSERT_EQ(temp.create(folder.path(), "x.txt", 0644), 0);
        ASSERT_EQ(::write(temp.fd(), "new", 3), 3);
        // The random ending of the named form cannot be predicted, so only the length of the
        // listing is compared. With process id 1234 that is 19 characters up to the id, 4 for it,
        // 7 for the dot and six random characters and 6 for " x.txt": 36 in all.
        if (unnamed) EXPECT_EQ(folder.listing(), "x.txt");
        else EXPECT_EQ(folder.listing().size(),
                       (".x.txt.torvel-save." + std::to_string(::getpid()) + ".XXXXXX x.txt").size());
        EXPECT_EQ(temp.publish(folder / "x.txt", TemporaryFile::Publish::NoReplace), EEXIST);
        // temp is still in scope, so it is the failed publish itself, not the destructor, that has
        // removed the temporary name.
        EXPECT_EQ(folder.listing(), "x.txt");

        // A second file is made for Replace, as the refused publish has already used up the first.
        TemporaryFile other;
        ASSERT_EQ(other.create(folder.path(), "x.txt", 0644), 0);
        ASSERT_EQ(::write(other.fd(), "new", 3), 3);
        EXPECT_EQ(other.publish(folder / "x.txt", TemporaryFile::Publish::Replace), 0);
        EXPECT_EQ(folder.read("x.txt"), "new");
        EXPECT_EQ(folder.listing(), "x.txt");
    }
    TemporaryFile::allowUnnamed(true);
}

TEST(TextCodec, Utf8KeepsValidTextAndMarksInvalidBytes) {
    TextCodec codec("UTF-8");
    EXPECT_EQ(codec.decode("Fichier ouvert"), u"Fichier ouvert");
    EXPECT_EQ(codec.decode("caf\xc3\xa9"), u"café");
    // 0xFF occurs nowhere in UTF-8 and becomes one U+FFFD, with its neighbours kept. The literal
    // is split because b is a hex digit and would be read as part of the escape.
    EXPECT_EQ(codec.decode("a\xff" "b"), u"a\uFFFDb");
    EXPECT_EQ(codec.encode(u"café"), "caf\xc3\xa9");
}

TEST(TextCodec, SingleByteCharsetMapsEveryByte) {
    TextCodec latin1("ISO-8859-1");
    EXPECT_EQ(latin1.decode("caf\xe9"), u"café");
    EXPECT_EQ(latin1.encode(u"café"), "caf\xe9");
    TextCodec cp1251("windows-1251");
    // Capital А is 0xC0 here and U+0410 in Unicode, and the letters run on in step: 0xCF is 15
    // further, U+041F, which is П.
    EXPECT_EQ(cp1251.decode("\xcf\xf0\xe8"), u"При");
    EXPECT_EQ(cp1251.encode(u"При"), "\xcf\xf0\xe8");
}

TEST(TextCodec, UnknownCharsetIsRefused) {
    // Refusal comes from the constructor, so no codec object exists for an unknown name.
    EXPECT_THROW(TextCodec("no-such-charset"), std::invalid_argument);
}

TEST(IdentifierCollator, IgnoresCaseButNotAccents) {
    TextCodec codec("UTF-8");
    IdentifierCollator collator("en_US.UTF-8", codec);
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"MENU_OPEN", "menu_open", true}, {"Ident", "IDENT", true},  {"", "", true},
        {"café", "CAFÉ", true},           {"café", "cafe", false},   {"a b", "a  b", false},
        {"x", "", false},                 {"Straße", "STRASSE", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(collator.equal(c.a, c.b), c.equal);
        std::string ka, kb;
        collator.sortKey(c.a, ka);
        collator.sortKey(c.b, kb);
        // Equality and sort keys are two ways to the same answer; code that groups by key relies
        // on their never disagreeing.
        EXPECT_EQ(ka == kb, c.equal);
    }
}

TEST(IdentifierCollator, FollowsTheLocaleOfTheEnvironment) {
    const char* saved = std::getenv("LC_ALL");
    // setenv may invalidate what getenv returned, and a string cannot be built from null; hence
    // the copy and the test.
    std::string restore = saved ? saved : "";
    ::setenv("LC_ALL", "tr_TR.UTF-8@latin", 1);
    EXPECT_EQ(userCollationLocale(), "tr_TR");
    ::setenv("LC_ALL", "C", 1);
    EXPECT_EQ(userCollationLocale(), "");
    if (saved) ::setenv("LC_ALL", restore.c_str(), 1); else ::unsetenv("LC_ALL");
    // Turkish pairs dotless and dotted i with their own capitals.
    TextCodec codec("UTF-8");
    IdentifierCollator turkish("tr_TR", codec);
    EXPECT_TRUE(turkish.equal("ı", "I"));
    // False under tr_TR and true under en_US below: the locale given to the collator decides, not
    // the text.
    EXPECT_FALSE(turkish.equal("i", "I"));
    IdentifierCollator english("en_US", codec);
    EXPECT_TRUE(english.equal("i", "I"));
}

}  // namespace
