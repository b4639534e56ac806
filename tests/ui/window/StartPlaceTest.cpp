// Picking up again: a start without a folder reopens the folder and the
// language the window last closed on, a folder given wins (the same folder
// keeps its language, a language file given chooses its own), and the
// filter and the panes come back as they were.
#include "WindowFixture.h"

#include "ui/files/RecoveryKeeper.h"
#include "ui/window/StartPlace.h"
#include "ui/window/WindowMemory.h"
#include "ui/files/WorkingFolder.h"

#include <QApplication>
#include <QDockWidget>

#include <filesystem>
#include <optional>

using namespace torvel::test;
using torvel::ui::WindowMemory;
namespace fs = std::filesystem;

namespace {

using Kind = FakeMessages::Kind;

class PickingUp : public WindowTest {
protected:
    void SetUp() override {
        folder.write("English.txt", "\nA one\nB two\n");
        folder.write("French.txt", "\nA un\n");
        folder.write("German.txt", "\nA eins\n");
        current.write("English.txt", "\nHERE here\n");
        other.write("English.txt", "\nOTHER other\n");
        other.write("German.txt", "\nOTHER anderes\n");
    }
    // A day's work ends: the window closes on French in the test's folder.
    void closeOnFrench() {
        start();
        chooseLanguage("French");
        ASSERT_TRUE(form->close());
        form.reset();
        messages.shown.clear();
    }
    // A start as the program makes one: `argument` as its command line gives
    // it, `current` as the current folder.
    void startWith(const std::optional<fs::path>& argument) {
        const torvel::ui::FolderChange entered = torvel::ui::findWorkingFolder(argument.value_or(current.path()));
        ASSERT_FALSE(entered.error) << entered.folder;
        const torvel::ui::StartPlace place = torvel::ui::findStartPlace(argument, entered.folder, WindowMemory::lastWork());
        startAt(place.folder, place.language);
    }
    QDockWidget* details() const { return form->findChild<QDockWidget*>(QStringLiteral("DetailsDock1")); }
    QWidget* suggestions() const { return form->findChild<QWidget*>(QStringLiteral("Suggestions1")); }

    TestFolder current;
    TestFolder other;
};

enum class Before { Nothing, ClosedOnFrench };
enum class Change { None, FolderGone, ReferenceGone, LanguageGone };
enum class Given { Nothing, OtherFolder, SameFolderWithASlash, SameFolderThroughALink, LanguageFile, LastFoldersLanguageFile };

struct Start {
    const char* name;
    Before before;
    Change change;
    Given given;
    const char* firstIdentifier;  // says which folder the window works in
    const char* language;         // the translation column's header: none chosen when empty
};

class Starts : public PickingUp, public ::testing::WithParamInterface<Start> {
protected:
    void change(Change what) {
        switch (what) {
        case Change::None: break;
        case Change::FolderGone: fs::remove_all(folder.path()); break;
        case Change::ReferenceGone: fs::remove(folder / "English.txt"); break;
        case Change::LanguageGone: fs::remove(folder / "French.txt"); break;
        }
    }
    std::optional<fs::path> argument(Given given) {
        switch (given) {
        case Given::Nothing: return std::nullopt;
        case Given::OtherFolder: return other.path();
        case Given::SameFolderWithASlash: return folder.path().string() + "/";
        case Given::SameFolderThroughALink:
            fs::create_directory_symlink(folder.path(), other / "link");
            return other / "link";
        case Given::LanguageFile: return other / "German.txt";
        case Given::LastFoldersLanguageFile: return folder / "German.txt";
        }
        return std::nullopt;
    }
};

TEST_P(Starts, WorkInTheRightFolderWithTheRightLanguage) {
    const Start& start = GetParam();
    if (start.before == Before::ClosedOnFrench) {
        ASSERT_NO_FATAL_FAILURE(closeOnFrench());
    }
    change(start.change);
    ASSERT_NO_FATAL_FAILURE(startWith(argument(start.given)));
    EXPECT_EQ(cell(0, 0), start.firstIdentifier);
    EXPECT_EQ(header(2), start.language);
    // Nothing to ask and nothing to report: a place that is gone is passed
    // over in silence.
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text.toStdString();
}

const Start starts[] = {
    {"FirstStart", Before::Nothing, Change::None, Given::Nothing, "HERE", ""},
    {"LastFolderReopened", Before::ClosedOnFrench, Change::None, Given::Nothing, "A", "French"},
    {"LastFolderGone", Before::ClosedOnFrench, Change::FolderGone, Given::Nothing, "HERE", ""},
    {"LastFolderWithoutEnglish", Before::ClosedOnFrench, Change::ReferenceGone, Given::Nothing, "HERE", ""},
    {"LastLanguageGone", Before::ClosedOnFrench, Change::LanguageGone, Given::Nothing, "A", ""},
    {"AnotherFolderGiven", Before::ClosedOnFrench, Change::None, Given::OtherFolder, "OTHER", ""},
    {"TheSameFolderGiven", Before::ClosedOnFrench, Change::None, Given::SameFolderWithASlash, "A", "French"},
    {"TheSameFolderGivenThroughALink", Before::ClosedOnFrench, Change::None, Given::SameFolderThroughALink, "A",
     "French"},
    {"TheSameFolderGivenWithoutTheLastLanguage", Before::ClosedOnFrench, Change::LanguageGone,
     Given::SameFolderWithASlash, "A", ""},
    {"AFolderGivenOnAFirstStart", Before::Nothing, Change::None, Given::OtherFolder, "OTHER", ""},
    {"ALanguageFileGiven", Before::ClosedOnFrench, Change::None, Given::LanguageFile, "OTHER", "German"},
    {"ALanguageFileOfTheLastFolderGiven", Before::ClosedOnFrench, Change::None, Given::LastFoldersLanguageFile, "A",
     "German"},
};

INSTANTIATE_TEST_SUITE_P(EveryStart, Starts, ::testing::ValuesIn(starts),
                         [](const ::testing::TestParamInfo<Start>& one) { return std::string(one.param.name); });

// The window was killed with unsaved edits: the reopened language offers
// them back, as a choice from the Languages menu does.
TEST_F(PickingUp, AReopenedLanguageOffersTheJournalOfAWindowThatCrashed) {
    ASSERT_NO_FATAL_FAILURE(closeOnFrench());
    ASSERT_NO_FATAL_FAILURE(startWith(std::nullopt));
    ASSERT_EQ(header(2), "French");
    ASSERT_TRUE(model()->setData(index(1, 2), "deux"));
    form->findChild<torvel::ui::RecoveryKeeper*>()->writeNow();
    form.reset();  // as a crash takes it: no question, nothing remembered

    messages.recoverAnswers = {torvel::ui::RecoverAnswer::Recover};
    ASSERT_NO_FATAL_FAILURE(startWith(std::nullopt));
    EXPECT_EQ(header(2), "French");
    ASSERT_EQ(messagesOf(Kind::RecoveryOffer).size(), 1u);
    EXPECT_TRUE(messagesOf(Kind::RecoveryOffer)[0].text.startsWith("French.txt has unsaved edits from "));
    EXPECT_EQ(cell(1, 2), "deux");
    EXPECT_EQ(caption(), "Torvel Translator*");
}

// View > Only Entries to Translate, View > Suggestions, and the details
// pane's height and whether it is shown are the window's, whatever folder
// a start works in.
TEST_F(PickingUp, TheFilterAndThePanesComeBack) {
    start();
    chooseLanguage("French");
    action("OnlyToTranslate1")->trigger();
    action("ViewSuggestions1")->trigger();
    form->resizeDocks({details()}, {210}, Qt::Vertical);
    QApplication::processEvents();  // the layout takes the size on its next pass
    ASSERT_EQ(details()->height(), 210);
    ASSERT_TRUE(form->close());
    form.reset();

    ASSERT_NO_FATAL_FAILURE(startWith(std::nullopt));
    EXPECT_TRUE(action("OnlyToTranslate1")->isChecked());
    ASSERT_EQ(model()->rowCount(), 1) << "only B is to translate";
    EXPECT_EQ(cell(0, 0), "B");
    EXPECT_FALSE(action("ViewSuggestions1")->isChecked());
    EXPECT_FALSE(suggestions()->isVisible());
    EXPECT_TRUE(details()->isVisible());
    EXPECT_EQ(details()->height(), 210);

    action("Details1")->trigger();
    action("ViewSuggestions1")->trigger();
    action("OnlyToTranslate1")->trigger();
    ASSERT_TRUE(form->close());
    form.reset();
    ASSERT_NO_FATAL_FAILURE(startWith(other.path()));
    EXPECT_FALSE(details()->isVisible());
    EXPECT_FALSE(action("Details1")->isChecked());
    EXPECT_TRUE(suggestions()->isVisible());
    EXPECT_FALSE(action("OnlyToTranslate1")->isChecked());
}

}  // namespace
