// The language's record as the session keeps it: written with every save,
// read with every load, and what it tells of outdated and accepted entries.
#include "data/Workspace.h"
#include "data/progress/Navigation.h"
#include "data/progress/RowsToTranslate.h"
#include "data/record/RecordFile.h"
#include "platform/Files.h"

#include "Succeeded.h"
#include "TestCollator.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

using namespace torvel::data;
using torvel::test::TestFolder;
using torvel::test::succeeded;
using torvel::test::testCollator;

namespace {

// Rows: 1 OPEN, 2 DELETE, 3 MISSING (no translation), 4 NAME (unchanged).
constexpr std::string_view english = "h\n\nOPEN Open the file\nDELETE Delete the file?\nMISSING Cancel\nNAME Torvel\n";
constexpr std::string_view french = "h\n\nOPEN Ouvrir le fichier\nDELETE Supprimer le fichier ?\nNAME Torvel\n";

class LanguageRecord : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("English.txt", english);
        folder.write("French.txt", french);
        load(session);
    }
    void load(Workspace& workspace) {
        ASSERT_TRUE(succeeded(workspace.reload()));
        MergeResult merge = workspace.chooseLanguage("French");
        ASSERT_TRUE(succeeded(merge));
        recordError = merge.recordError;
    }
    // A second window's view of the folder, as after a restart.
    Workspace& reopened() {
        again.emplace(folder.path(), testCollator());
        load(*again);
        return *again;
    }
    void changeEnglish(std::string_view from, std::string_view to) {
        std::string text = folder.read("English.txt");
        text.replace(text.find(from), from.size(), to);
        folder.write("English.txt", text);
    }
    std::string record() const { return folder.read(".French.record"); }

    TestFolder folder;
    Workspace session{folder.path(), testCollator()};
    std::optional<Workspace> again;
    std::optional<FileError> recordError;
};

TEST_F(LanguageRecord, TheFirstSaveWritesOneLinePerTranslatedEntryAndNothingThatChangesBySaving) {
    EXPECT_FALSE(folder.exists(".French.record"));
    EXPECT_TRUE(session.outdated().empty()) << "no record: every translation is up to date";
    ASSERT_EQ(session.save(Workspace::Overwrite::Always), std::nullopt);
    const std::string written = record();
    EXPECT_EQ(written,
              "torvel-record 1\n"
              "OPEN made Open the file\n"
              "DELETE made Delete the file?\n"
              "NAME made Torvel\n");
    ASSERT_EQ(reopened().save(Workspace::Overwrite::Always), std::nullopt);
    EXPECT_EQ(record(), written) << "a save with nothing changed writes the same bytes";
}

TEST_F(LanguageRecord, AnEntryWhoseEnglishChangedIsOutdatedUntilItsTranslationIsEdited) {
    ASSERT_EQ(session.save(), std::nullopt);
    changeEnglish("Delete the file?", "Move the file to the trash?");
    Workspace& later = reopened();
    EXPECT_EQ(recordError, std::nullopt);
    EXPECT_TRUE(later.isOutdated(2));
    EXPECT_EQ(later.outdated().madeFrom(2), "Delete the file?");
    EXPECT_FALSE(later.isOutdated(1));
    EXPECT_EQ(later.statistics().outdated, 1u);
    EXPECT_EQ(later.statistics().translated, 2u) << "still counted as translated";
    EXPECT_EQ(later.table().cell(TranslationColumn, 2), "Supprimer le fichier ?") << "it keeps its translation";

    // The translator's way to it: Ctrl+J and the rows to translate.
    EXPECT_EQ(nextToTranslate(later.table(), 1, later.acceptances(), later.outdated()), 2u);
    EXPECT_EQ(rowsToTranslate(later.table(), later.acceptances(), later.outdated()),
              (std::vector<std::size_t>{2, 3, 4}));
    WorkKinds withoutOutdated;
    withoutOutdated.outdated = false;
    EXPECT_EQ(rowsToTranslate(later.table(), later.acceptances(), later.outdated(), withoutOutdated),
              (std::vector<std::size_t>{3, 4}));

    // A save that does not touch it keeps what it was made from.
    later.setTranslation(1, "Ouvrir ce fichier");
    ASSERT_EQ(later.save(), std::nullopt);
    EXPECT_NE(record().find("DELETE made Delete the file?\n"), std::string::npos) << record();
    EXPECT_TRUE(reopened().isOutdated(2));

    // An edit of its text makes it up to date; the same text again does not.
    again->setTranslation(2, "Supprimer le fichier ?");
    EXPECT_TRUE(again->isOutdated(2)) << "the text did not change";
    again->setTranslation(2, "Mettre le fichier à la corbeille ?");
    EXPECT_FALSE(again->isOutdated(2));
    ASSERT_EQ(again->save(), std::nullopt);
    EXPECT_NE(record().find("DELETE made Move the file to the trash?\n"), std::string::npos) << record();
    EXPECT_TRUE(reopened().outdated().empty());
}

TEST_F(LanguageRecord, MarkUpToDateAndItsUndoAreUnsavedEditsThatASaveKeeps) {
    ASSERT_EQ(session.save(), std::nullopt);
    changeEnglish("Open the file", "Open the fiel");
    changeEnglish("Delete the file?", "Delete this file?");
    Workspace& later = reopened();
    ASSERT_EQ(later.outdated().size(), 2u);
    EXPECT_EQ(later.markUpToDate({1, 3, 4}), 1u) << "only outdated rows count";
    EXPECT_TRUE(later.isModified());
    EXPECT_FALSE(later.isOutdated(1));
    EXPECT_EQ(later.statistics().outdated, 1u);

    later.markOutdated(1, "Open the file");  // undone
    EXPECT_TRUE(later.isOutdated(1));
    later.markOutdated(3, "Cancel");  // no translation: nothing to be outdated
    EXPECT_FALSE(later.isOutdated(3));
    EXPECT_EQ(later.markUpToDate({1}), 1u);  // redone
    ASSERT_EQ(later.save(), std::nullopt);
    EXPECT_FALSE(later.isModified());
    EXPECT_EQ(record(),
              "torvel-record 1\n"
              "OPEN made Open the fiel\n"
              "DELETE made Delete the file?\n"
              "NAME made Torvel\n");
}

TEST_F(LanguageRecord, AcceptingRecordsTodaysEnglishAndAChangedEnglishEndsTheAcceptance) {
    ASSERT_EQ(session.accept({4}), 1u);
    ASSERT_EQ(session.save(), std::nullopt);
    EXPECT_NE(record().find("NAME accepted "), std::string::npos) << record();
    EXPECT_TRUE(reopened().isAccepted(4));

    changeEnglish("NAME Torvel", "NAME Torvel Translator");
    Workspace& later = reopened();
    EXPECT_FALSE(later.isAccepted(4));
    EXPECT_TRUE(later.isOutdated(4));
    EXPECT_EQ(later.accept({4}), 0u) << "translated and passing its checks: nothing to accept";
    changeEnglish("NAME Torvel Translator", "NAME Torvel");
    EXPECT_TRUE(reopened().isAccepted(4)) << "the acceptance holds again for the English it was made with";
}

// The language file always wins: what its lines say now decides, and the
// record only adds what they cannot hold.
TEST_F(LanguageRecord, TheLanguageFileWinsOverTheRecord) {
    ASSERT_EQ(session.accept({4}), 1u);
    ASSERT_EQ(session.save(), std::nullopt);
    folder.write(".French.record", record() + "GONE made Gone\n");
    // Another program: NAME translated anew, OPEN emptied, a new entry translated.
    std::string text = folder.read("French.txt");
    text.replace(text.find("NAME Torvel"), 11, "NAME Torvelle");
    text.replace(text.find("OPEN Ouvrir le fichier"), 22, "OPEN ");
    text.replace(text.find("MISSING "), 8, "MISSING Annuler");
    folder.write("French.txt", text);
    Workspace& later = reopened();
    EXPECT_FALSE(later.isAccepted(4)) << "the acceptance was for another translation";
    EXPECT_TRUE(later.outdated().empty());
    ASSERT_EQ(later.save(), std::nullopt);
    EXPECT_EQ(record(),
              "torvel-record 1\n"
              "DELETE made Delete the file?\n"
              "MISSING made Cancel\n"
              "NAME made Torvel\n");
}

TEST_F(LanguageRecord, LinesAreFoundByIdentifierWhateverTheirOrder) {
    folder.write("English.txt", "h\n\nA One\nB Two\nA One again\nC Three\nD Four\n");
    folder.write("French.txt", "h\n\nA Un\nB Deux\nA Un encore\nC Trois\nD Quatre\n");
    // Moved, and a line for each of the two rows named A, in their order;
    // C's English changed after, and D has no line.
    folder.write(".French.record",
                 "torvel-record 1\nC made Three!\nA made One\nNEW made New\nB made Two\nA made One again?\n");
    Workspace& later = reopened();
    EXPECT_EQ(recordError, std::nullopt);
    EXPECT_EQ(later.outdated().rows().size(), 2u);
    EXPECT_EQ(later.outdated().madeFrom(3), "One again?");
    EXPECT_EQ(later.outdated().madeFrom(4), "Three!");
}

TEST_F(LanguageRecord, ARecordThatCannotBeReadIsReportedOnceTakenAsAbsentAndWrittenAnew) {
    ASSERT_EQ(session.save(), std::nullopt);
    changeEnglish("Delete the file?", "Delete it?");
    folder.write(".French.record", "torvel-record 1\n<<<<<<< ours\nDELETE made Delete the file?\n");
    Workspace& later = reopened();
    ASSERT_TRUE(recordError);
    EXPECT_EQ(describe(*recordError),
              ".French.record cannot be read (line 2 is not an entry's); it is set aside, and the next save "
              "writes it anew.");
    EXPECT_TRUE(later.outdated().empty());
    EXPECT_FALSE(later.languageFile().path.empty());
    later.setTranslation(1, "Ouvrir");
    ASSERT_EQ(later.save(), std::nullopt) << "never a reason to refuse a save";
    EXPECT_EQ(record(),
              "torvel-record 1\n"
              "OPEN made Open the file\n"
              "DELETE made Delete it?\n"
              "NAME made Torvel\n");
}

// The record is written while the language file is, but its encoding line
// and texts describe the new file: it may take its place only after that
// file has, and never when it could not.
TEST_F(LanguageRecord, ASaveThatCannotWriteTheLanguageFileLeavesTheRecordAsItWas) {
    ASSERT_EQ(session.save(), std::nullopt);
    const std::string before = record();
    const std::string files = folder.listing();
    ASSERT_EQ(session.accept({4}), 1u);
    ASSERT_EQ(::chmod((folder / "French.txt").c_str(), 0444), 0);
    for (const bool unnamed : {true, false}) {
        torvel::platform::testSeams::setUnnamedTemporaryFiles(unnamed);
        const std::optional<FileError> error = session.save();
        torvel::platform::testSeams::setUnnamedTemporaryFiles(true);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->path, folder / "French.txt");
        EXPECT_EQ(record(), before);
        EXPECT_EQ(folder.listing(), files) << "no temporary record is left behind";
        EXPECT_TRUE(session.isModified());
    }
    ASSERT_EQ(::chmod((folder / "French.txt").c_str(), 0644), 0);
    ASSERT_EQ(session.save(), std::nullopt);
    EXPECT_NE(record().find("NAME accepted "), std::string::npos) << record();
}

// The record is as large as the English texts: a save that changes none of
// its lines leaves the file as it is, and one that does replaces it.
TEST_F(LanguageRecord, ASaveRewritesTheRecordOnlyWhenALineChanged) {
    ASSERT_EQ(session.save(), std::nullopt);
    const auto inode = [&] {
        struct stat st {};
        EXPECT_EQ(::stat((folder / ".French.record").c_str(), &st), 0);
        return st.st_ino;
    };
    const auto first = inode();
    session.setTranslation(1, "Ouvrir un fichier");
    ASSERT_EQ(session.save(), std::nullopt);
    EXPECT_EQ(inode(), first) << "an edited translation made from the same English";
    EXPECT_NE(folder.read("French.txt").find("OPEN Ouvrir un fichier"), std::string::npos);

    // Another program's record is never taken for the one a save would write.
    folder.write(".French.record", "torvel-record 1\nOPEN made Open\n");
    session.setTranslation(1, "Ouvrir le fichier");
    ASSERT_EQ(session.save(), std::nullopt);
    EXPECT_EQ(record(),
              "torvel-record 1\n"
              "OPEN made Open the file\n"
              "DELETE made Delete the file?\n"
              "NAME made Torvel\n");
    const auto rewritten = inode();
    ASSERT_EQ(session.accept({4}), 1u);
    ASSERT_EQ(session.save(), std::nullopt);
    EXPECT_NE(inode(), rewritten) << "an acceptance changes a line";
    EXPECT_NE(record().find("NAME accepted "), std::string::npos);
}

// What earlier versions kept beside the language file is taken in, and
// removed once the record holds it.
TEST_F(LanguageRecord, AnAcceptancesFileIsCarriedIntoTheRecordThenRemoved) {
    folder.write(".French.accepted", Acceptances::line("NAME", "Torvel", "Torvel") + "\nGONE 0123456789abcdef\n");
    Workspace& later = reopened();
    EXPECT_TRUE(later.isAccepted(4));
    ASSERT_EQ(later.save(Workspace::Overwrite::Always), std::nullopt);
    EXPECT_FALSE(folder.exists(".French.accepted"));
    const std::string hash = Acceptances::line("NAME", "Torvel", "Torvel").substr(5);
    EXPECT_NE(record().find("NAME accepted " + hash + " Torvel\n"), std::string::npos) << record();
    EXPECT_TRUE(reopened().isAccepted(4));
}

TEST_F(LanguageRecord, AnAcceptancesFileThatCannotBeReadIsNeverRemoved) {
    folder.write(".French.accepted", Acceptances::line("NAME", "Torvel", "Torvel") + "\n");
    ASSERT_EQ(::chmod((folder / ".French.accepted").c_str(), 0), 0);
    if (::access((folder / ".French.accepted").c_str(), R_OK) == 0) GTEST_SKIP() << "running as root";
    again.emplace(folder.path(), testCollator());
    ASSERT_TRUE(succeeded(again->reload()));
    EXPECT_FALSE(succeeded(again->chooseLanguage("French")));
    ASSERT_EQ(again->save(Workspace::Overwrite::Always), std::nullopt);
    EXPECT_TRUE(folder.exists(".French.accepted"));
    EXPECT_TRUE(folder.exists(".French.record"));
}

}  // namespace
