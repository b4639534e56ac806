// The language file another program wrote while the session had unsaved
// edits, merged entry by entry against what the session last read or wrote:
// what it takes from that file, what becomes a conflict, that the save after
// it writes both sides' changes, and the files it will not merge.
#include "data/Workspace.h"

#include "Succeeded.h"
#include "TestCollator.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace torvel::data;
using torvel::test::TestFolder;
using torvel::test::succeeded;
using torvel::test::testCollator;

namespace {

// After the heading and the blank line, each line is one table row counted from 1: A is row 1, B
// row 2, C row 3 and D row 4. The row numbers in the tests below rest on this order.
const std::string english = "English\r\n\r\nA One\r\nB Two\r\nC Three\r\nD Four\r\n";
// D has no line here, so a file that brings one adds an entry with no earlier text to compare
// against.
const std::string french = "French\r\n\r\nA Un\r\nB Deux\r\nC Trois\r\n";

class DiskMerge : public ::testing::Test {
protected:
    // Both files must be there before reload, and chooseLanguage then settles the text that a
    // later merge compares against. A failed assert ends only this function, not the test that
    // called it.
    void load(const std::string& languageFile = french) {
        folder.write("English.txt", english);
        folder.write("French.txt", languageFile);
        ASSERT_TRUE(succeeded(session.reload()));
        ASSERT_TRUE(succeeded(session.chooseLanguage("French")));
    }
    std::string translation(std::size_t row) const {
        return std::string(session.table().cell(TranslationColumn, row));
    }
    TestFolder folder;
    Workspace session{folder.path(), testCollator()};
};

using Taken = std::vector<std::pair<std::size_t, std::string>>;
using Conflicted = std::vector<std::pair<std::size_t, EntryConflict>>;

// Gives pairs that compare with ==, in the order the merge lists them, so a test checks the order
// too. The type is written in full because plain DiskMerge names the fixture in this namespace.
Taken takenOf(const torvel::data::DiskMerge& merge) {
    Taken taken;
    for (const auto& t : merge.taken) taken.emplace_back(t.row, t.text);
    return taken;
}
Conflicted conflictsOf(const torvel::data::DiskMerge& merge) {
    Conflicted conflicts;
    for (const auto& c : merge.conflicts) conflicts.emplace_back(c.row, c.conflict);
    return conflicts;
}

TEST_F(DiskMerge, EachEntryFollowsTheSideThatChangedIt) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::size_t, std::string>> mine;  // rows typed here
        std::string theirs;                                     // the file another program wrote
        Taken taken;
        Conflicted conflicts;
    };
    // Each case is decided from three texts: the one first read, the one typed here and the one in
    // the file. For B, Deux against Deux! and Deux? is a conflict holding theirs and then the
    // starting text, while Deux! on both sides yields nothing. A nullopt first means deleted
    // there, a nullopt second means there was no entry to start from, and a deletion that is taken
    // arrives as empty text.
    const Case cases[] = {
        {"changed there only", {{1, "Un!"}}, "French\r\n\r\nA Un\r\nB Deux?\r\nC Trois\r\n", {{2, "Deux?"}}, {}},
        {"changed alike on both", {{2, "Deux!"}}, "French\r\n\r\nA Un\r\nB Deux!\r\nC Trois\r\n", {}, {}},
        {"changed differently on both", {{2, "Deux!"}}, "French\r\n\r\nA Un\r\nB Deux?\r\nC Trois\r\n", {},
         {{2, EntryConflict{"Deux?", "Deux"}}}},
        {"deleted there, kept here", {{1, "Un!"}}, "French\r\n\r\nA Un\r\nB Deux\r\n", {{3, ""}}, {}},
        {"deleted there, edited here", {{3, "Trois!"}}, "French\r\n\r\nA Un\r\nB Deux\r\n", {},
         {{3, EntryConflict{std::nullopt, "Trois"}}}},
        {"added there", {{1, "Un!"}}, french + "D Quatre\r\n", {{4, "Quatre"}}, {}},
        {"added differently on both", {{4, "Quatre!"}}, french + "D Quatre\r\n", {},
         {{4, EntryConflict{"Quatre", std::nullopt}}}},
        // An identifier spelt in another case and lines moved are no change.
        {"reordered and respelt", {{1, "Un!"}}, "French\r\n\r\nc Trois\r\nB Deux\r\nA Un\r\n", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder f;
        Workspace s{f.path(), testCollator()};
        f.write("English.txt", english);
        f.write("French.txt", french);
        ASSERT_TRUE(succeeded(s.reload()));
        ASSERT_TRUE(succeeded(s.chooseLanguage("French")));
        // The edits and the other program's file both come after chooseLanguage; written earlier,
        // the new file would itself be the starting text and nothing in it would count as changed.
        for (const auto& [row, text] : c.mine) s.setTranslation(row, text);
        f.write("French.txt", c.theirs);
        const torvel::data::DiskMerge merge = s.mergeWithDisk();
        ASSERT_EQ(merge.outcome, torvel::data::DiskMerge::Outcome::Merged);
        EXPECT_EQ(takenOf(merge), c.taken);
        EXPECT_EQ(conflictsOf(merge), c.conflicts);
        // The table is the caller's to change.
        for (const auto& [row, text] : c.mine) EXPECT_EQ(s.table().cell(TranslationColumn, row), text);
    }
}

// Once merged, the file on disk is the session's starting point: the save
// writes over it without asking, with both sides' changes and the conflict
// in the record.
TEST_F(DiskMerge, TheSaveAfterAMergeKeepsBothSides) {
    load();
    session.setTranslation(1, "Un!");
    session.setTranslation(2, "Deux!");
    // A is changed here only, C there only and B on both sides, so one save has to show all three
    // results.
    folder.write("French.txt", "French\r\n\r\nA Un\r\nB Deux?\r\nC Trois?\r\n");
    // The file is no longer what the session read, so save refuses; the merge is what lets the
    // later save through.
    ASSERT_EQ(session.save()->kind, FileError::Kind::ChangedOnDisk);

    const torvel::data::DiskMerge merge = session.mergeWithDisk();
    ASSERT_EQ(merge.outcome, torvel::data::DiskMerge::Outcome::Merged);
    // The merge only reports, and the caller applies it: row 3 becomes Trois? while row 2 keeps
    // Deux! and gets its conflict attached, which the save then writes to the record.
    for (const auto& taken : merge.taken) session.setTranslation(taken.row, taken.text);
    for (const auto& conflicted : merge.conflicts) session.restoreConflict(conflicted.row, conflicted.conflict);
    EXPECT_TRUE(session.isModified());
    ASSERT_EQ(session.save(), std::nullopt);
    EXPECT_EQ(folder.read("French.txt"),
              "French.txt - Generated by Torvel Translator\r\n\r\nA Un!\r\nB Deux!\r\nC Trois?\r\nD \r\n");
    const std::string record = folder.read(".French.record");
    EXPECT_NE(record.find("B theirs Deux?"), std::string::npos) << record;
    EXPECT_NE(record.find("B base Deux"), std::string::npos) << record;
}

// After a save, what the session wrote is what the next merge starts from,
// not what it first read.
TEST_F(DiskMerge, ASaveMovesWhereTheNextMergeStarts) {
    load();
    session.setTranslation(2, "Deux!");
    ASSERT_EQ(session.save(), std::nullopt);
    session.setTranslation(1, "Un!");
    // Starting from the bytes the session itself wrote leaves C as the only entry the other
    // program changes.
    const std::string saved = folder.read("French.txt");
    std::string theirs = saved;
    theirs.replace(theirs.find("C Trois"), 7, "C Trois?");
    folder.write("French.txt", theirs);
    const torvel::data::DiskMerge merge = session.mergeWithDisk();
    EXPECT_EQ(takenOf(merge), (Taken{{3, "Trois?"}}));
    EXPECT_TRUE(merge.conflicts.empty()) << "B was saved as Deux!, so the file did not change it";
}

TEST_F(DiskMerge, AFileThatCannotBeMergedLeavesEverythingAsItWas) {
    using Outcome = torvel::data::DiskMerge::Outcome;
    struct Case {
        const char* name;
        std::optional<std::string> theirs;  // none: removed
        Outcome outcome;
        // The line of the conflict marker, counted from 1: the heading, the blank line and A come
        // first, so it is 4. It is 0 where no single line is the cause.
        std::size_t line;
    };
    const Case cases[] = {
        {"a conflict git wrote", "French\r\n\r\nA Un\r\n<<<<<<< ours\r\nB Deux\r\n=======\r\nB Zwei\r\n>>>>>>> theirs\r\n",
         Outcome::NotMergeable, 4},
        {"binary", std::string("French\r\n\r\nA \0Un\r\n", 16), Outcome::NotMergeable, 0},
        {"another encoding", "French\r\n\r\nA Un\r\nB Deux \xc3\xa9t\xc3\xa9\r\n", Outcome::OtherEncoding, 0},
        {"removed", std::nullopt, Outcome::Gone, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder f;
        Workspace s{f.path(), testCollator()};
        f.write("English.txt", english);
        // The \xe9 bytes here are not valid UTF-8, and the file is read as windows-1252. The
        // assert on the encoding matters because the UTF-8 case is another encoding only by
        // contrast with it.
        f.write("French.txt", "French\r\n\r\nA Un\r\nB Deux \xe9t\xe9\r\nC Trois\r\n");
        ASSERT_TRUE(succeeded(s.reload()));
        ASSERT_TRUE(succeeded(s.chooseLanguage("French")));
        ASSERT_EQ(s.languageFile().encoding.name(), "windows-1252");
        s.setTranslation(1, "Un!");
        if (c.theirs)
            f.write("French.txt", *c.theirs);
        else
            std::filesystem::remove(f / "French.txt");
        const torvel::data::DiskMerge merge = s.mergeWithDisk();
        EXPECT_EQ(merge.outcome, c.outcome);
        EXPECT_EQ(merge.line, c.line);
        EXPECT_TRUE(merge.taken.empty());
        EXPECT_TRUE(merge.conflicts.empty());
        // Un! is still unsaved, so save has something to write and must refuse. The removed case
        // has no text to compare with.
        if (c.theirs) {
            // Still the other program's file: a save asks again.
            ASSERT_TRUE(s.save().has_value());
            EXPECT_EQ(f.read("French.txt"), *c.theirs);
        }
    }
}

}  // namespace
