// What a merge left in conflict, as the session loads it from the record,
// counts it, resolves it and saves it.
#include "data/Workspace.h"
#include "data/merge/RecordMerge.h"
#include "data/record/RecordFile.h"
#include "platform/FileIdentity.h"

#include "Succeeded.h"
#include "TestCollator.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <string>

using namespace torvel::data;
using torvel::test::TestFolder;
using torvel::test::succeeded;
using torvel::test::testCollator;

namespace {

// Rows: 1 OPEN, 2 SAVE, 3 QUIT. A windows-1251 language whose record holds
// UTF-8: OPEN changed on both sides, QUIT deleted here and changed there.
constexpr std::string_view english = "h\n\nOPEN Open\nSAVE Save\nQUIT Quit\n";
// QUIT has no line, which is how a deletion on this side looks; its row 3 comes from English.txt.
constexpr std::string_view russian = "h\n\nOPEN \xce\xf2\xea\xf0\xfb\xf2\xfc\nSAVE \xd1\xee\xf5\xf0\xe0\xed\xe8\xf2\xfc\n";
// For one identifier, made carries the English text, theirs the other side's translation and base
// the text before either change, with base after its theirs. The lower-case quit still belongs to
// row 3, and a save writes it back as QUIT.
constexpr std::string_view record = "torvel-record 1\nOPEN made Open\nOPEN theirs Открыть…\nOPEN base Откр\n"
                                    "SAVE made Save\nquit theirs Выход\nquit base Выйти\n";

class WorkspaceConflict : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("English.txt", english);
        folder.write("Russian.txt", russian);
        folder.write(".Russian.record", record);
        load(session);
    }
    // Static and given its workspace, so a test can load a second one over the same folder. The
    // record's error is checked apart from success because the conflicts come from the record. A
    // failed assert reached from SetUp keeps the test body from running.
    static void load(Workspace& workspace) {
        ASSERT_TRUE(succeeded(workspace.reload()));
        const MergeResult merge = workspace.chooseLanguage("Russian");
        ASSERT_TRUE(succeeded(merge));
        ASSERT_FALSE(merge.recordError) << describe(*merge.recordError);
    }

    // Stands before session, whose initializer calls folder.path(): members are built in this
    // order.
    TestFolder folder;
    Workspace session{folder.path(), testCollator()};
};

TEST_F(WorkspaceConflict, LoadsEachConflictInTheLanguagesEncoding) {
    ASSERT_EQ(session.conflicts().size(), 2u);
    // The first text is theirs and the second base, both converted from the record's UTF-8: the
    // closing … becomes the single byte \x85. A row without a conflict gives a null pointer, as
    // row 2 does.
    EXPECT_EQ(*session.conflict(1), (EntryConflict{std::string("\xce\xf2\xea\xf0\xfb\xf2\xfc\x85"), std::string("\xce\xf2\xea\xf0")}));
    EXPECT_EQ(session.conflict(2), nullptr);
    EXPECT_EQ(*session.conflict(3), (EntryConflict{std::string("\xc2\xfb\xf5\xee\xe4"), std::string("\xc2\xfb\xe9\xf2\xe8")}));
    EXPECT_EQ(session.statistics().conflicted, 2u);
    // OPEN is translated, yet still to do while in conflict.
    EXPECT_TRUE(session.needsWork(1));
    EXPECT_FALSE(session.needsWork(2));
    EXPECT_EQ(session.rowsToTranslate(), (std::vector<std::size_t>{1, 3}));
}

TEST_F(WorkspaceConflict, ResolvingTakesASideAndTheNextSaveForgetsTheConflict) {
    // Mine keeps the text in the cell, Theirs puts the other side's text there, and a row without
    // a conflict answers false.
    EXPECT_TRUE(session.resolve(1, Resolution::Mine));
    EXPECT_TRUE(session.resolve(3, Resolution::Theirs));
    EXPECT_FALSE(session.resolve(2, Resolution::Theirs));
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(session.table().cell(TranslationColumn, 1), "\xce\xf2\xea\xf0\xfb\xf2\xfc");
    EXPECT_EQ(session.table().cell(TranslationColumn, 3), "\xc2\xfb\xf5\xee\xe4");
    EXPECT_EQ(session.statistics().conflicted, 0u);
    ASSERT_FALSE(session.save());
    // QUIT now has a translation, so it gains a made line, and the theirs and base lines are gone.
    EXPECT_EQ(folder.read(".Russian.record"), "torvel-record 1\nOPEN made Open\nSAVE made Save\nQUIT made Quit\n");
}

TEST_F(WorkspaceConflict, AnUnresolvedConflictIsSavedAgainAfterItsEntry) {
    // An edit to the row without a conflict gives save something to write while both conflicts
    // stay open.
    session.setTranslation(2, "x");
    ASSERT_FALSE(session.save());
    // QUIT still has no translation, so its conflict lines stand without a made line before them.
    EXPECT_EQ(folder.read(".Russian.record"),
              "torvel-record 1\nOPEN made Open\nOPEN theirs Открыть…\nOPEN base Откр\nSAVE made Save\n"
              "QUIT theirs Выход\nQUIT base Выйти\n");
    Workspace again{folder.path(), testCollator()};
    load(again);
    EXPECT_EQ(again.conflicts().size(), 2u);
}

// The conflicts a merge kept apart hold while the language file holds the
// bytes that merge wrote, and a save moves them into the record.
TEST(ConflictsKeptApart, HoldForTheMergedBytesOnlyAndASaveMovesThemIntoTheRecord) {
    TestFolder folder;
    folder.write("English.txt", english);
    folder.write("Russian.txt", russian);
    const std::string lines = "SAVE theirs Сохранить\nSAVE base Сохр\n";
    // The file carries a hash of the language file its conflicts belong to. One more than the true
    // hash cannot match the bytes in Russian.txt, so the conflicts are not loaded.
    folder.write(".Russian.conflicts", formatConflictsFile(torvel::platform::hashBytes(russian) + 1, lines));
    Workspace stale{folder.path(), testCollator()};
    ASSERT_TRUE(succeeded(stale.reload()));
    ASSERT_TRUE(succeeded(stale.chooseLanguage("Russian")));
    EXPECT_TRUE(stale.conflicts().empty()) << "another language file than the merge's";

    folder.write(".Russian.conflicts", formatConflictsFile(torvel::platform::hashBytes(russian), lines));
    Workspace session{folder.path(), testCollator()};
    ASSERT_TRUE(succeeded(session.reload()));
    ASSERT_TRUE(succeeded(session.chooseLanguage("Russian")));
    ASSERT_NE(session.conflict(2), nullptr);
    EXPECT_EQ(*session.conflict(2)->theirs, "\xd1\xee\xf5\xf0\xe0\xed\xe8\xf2\xfc");
    session.setTranslation(1, "x");
    ASSERT_FALSE(session.save());
    EXPECT_FALSE(folder.exists(".Russian.conflicts"));
    // There was no record before, so the save writes one: made lines for the two translated
    // entries, and the moved conflict after SAVE.
    EXPECT_EQ(folder.read(".Russian.record"),
              "torvel-record 1\nOPEN made Open\nSAVE made Save\nSAVE theirs Сохранить\nSAVE base Сохр\n");
}

// A record of this version without conflicts reads as before; one with a
// line of no known kind is still set aside whole.
TEST(RecordConflicts, ReadBesideTheEntriesAndNeverAlone) {
    const torvel::platform::TextCodec& utf8 = torvel::platform::TextCodec::forEncoding("UTF-8");
    // In a record \s stands for a space, so the text of A ends in one. A base with nothing after
    // it is an empty text, while theirs-deleted with no base gives nullopt for both. B has a
    // conflict line only, so it adds no entry.
    RecordRead read = parseRecord("torvel-record 1\nA made Open\nA theirs a\\sb\\s\nA base\nB theirs-deleted\n", utf8);
    ASSERT_TRUE(read.record);
    EXPECT_EQ(read.record->entries.size(), 1u);
    ASSERT_EQ(read.record->conflicts.size(), 2u);
    EXPECT_EQ(read.record->conflicts[0], (RecordConflict{"A", std::string("a b "), std::string("")}));
    EXPECT_EQ(read.record->conflicts[1], (RecordConflict{"B", std::nullopt, std::nullopt}));
    EXPECT_FALSE(parseRecord("torvel-record 1\nA base x\n", utf8).record) << "a base with no theirs before it";
    // A deletion takes no text, so the extra x makes the whole record fail to parse.
    EXPECT_FALSE(parseRecord("torvel-record 1\nA theirs-deleted x\n", utf8).record);
    EXPECT_FALSE(parseRecord("torvel-record 1\nA mine x\n", utf8).record);
}

}  // namespace
