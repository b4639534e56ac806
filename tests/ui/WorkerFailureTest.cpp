// The window's worker threads under memory pressure: a dictionary or a
// suggestion index that cannot be made on its thread is told in an error
// box, and the window goes on (editing and saving as ever) instead of
// ending the program.
#include "WindowFixture.h"

#include "platform/Speller.h"
#include "ui/spelling/SpellChecking.h"
#include "ui/panes/SuggestionsPanel.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <new>

using namespace torvel::test;
using Kind = FakeMessages::Kind;

namespace {

// French has no MSG_SAVE, which leaves an entry for editAndSave to fill in.
constexpr const char* englishText = "\nMENU_OPEN &Open\nMSG_SAVE Saved\n";
constexpr const char* frenchText = "\nMENU_OPEN &Ouvrir\n";

class WorkerFailure : public WindowTest {
protected:
    std::vector<QString> errors() const {
        std::vector<QString> texts;
        for (const auto& message : messagesOf(Kind::Error)) texts.push_back(message.text);
        return texts;
    }
    bool waitForError() const {
        // Runs the event loop for up to ten seconds, so that a failure on a worker thread can
        // reach the window. Any error already recorded ends the wait at once.
        return QTest::qWaitFor([this] { return !messagesOf(Kind::Error).empty(); }, 10000);
    }
    // Types a translation into MSG_SAVE and saves: the window still works.
    void editAndSave() {
        // Model row 1 is MSG_SAVE, the second identifier, and column 2 holds its translation.
        click(1, 2);
        key(Qt::Key_F2);
        type(QStringLiteral("Enregistré"));
        key(Qt::Key_Return);
        EXPECT_EQ(cell(1, 2), QStringLiteral("Enregistré"));
        action("Save1")->trigger();
        // Looks in the file on disk, which shows that the save went through and not just the edit.
        EXPECT_NE(folder.read("French.txt").find("MSG_SAVE Enregistré"), std::string::npos);
    }
};

TEST_F(WorkerFailure, ADictionaryOutOfMemoryIsToldAndTheWindowGoesOn) {
    if (!torvel::platform::Speller().hasDictionary("fr_FR")) GTEST_SKIP() << "no fr_FR dictionary (install hunspell-fr)";
    folder.write("English.txt", englishText);
    folder.write("French.txt", frenchText);
    start();
    auto* spelling = form->findChild<torvel::ui::SpellChecking*>();
    ASSERT_NE(spelling, nullptr);
    // Replaces the opener before French is chosen, as choosing the language is what starts the
    // opening.
    spelling->setOpener([](const std::string&) -> std::shared_ptr<torvel::platform::Speller::Opened> {
        throw std::bad_alloc();
    });
    chooseLanguage("French");
    ASSERT_TRUE(waitForError());
    // Comparing the whole list also proves that the error was told only once.
    EXPECT_EQ(errors(), std::vector<QString>{
                            QStringLiteral("The spelling dictionary for French could not be opened: out of memory.")});
    // A failed opening must end the opening state, or waitForSpelling would run into its time
    // limit.
    EXPECT_FALSE(spelling->isOpening());
    EXPECT_TRUE(spelling->dictionary().isEmpty());
    editAndSave();
}

TEST_F(WorkerFailure, ASuggestionIndexOutOfMemoryIsToldAndTheNextBuildWorks) {
    startInFrench(englishText, frenchText);
    auto* panel = form->findChild<torvel::ui::SuggestionsPanel*>(QStringLiteral("Suggestions1"));
    // The first build has to finish before the builder is replaced, so that the failure below
    // belongs to the reload.
    ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->isReady(); }, 10000));
    // Drops earlier messages, so waitForError can't be satisfied by an old one.
    messages.shown.clear();
    panel->setBuilder([](torvel::data::SuggestionIndex::Source, std::stop_token)
                          -> std::optional<torvel::data::SuggestionIndex> { throw std::bad_alloc(); });
    action("Reload1")->trigger();
    ASSERT_TRUE(waitForError());
    const QString said = QStringLiteral("The suggestions could not be prepared: out of memory.");
    EXPECT_EQ(errors(), std::vector<QString>{said});
    EXPECT_FALSE(panel->isReady());
    // The panel repeats the error's text in its status label, so it is still there after the box
    // is closed.
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("SuggestionsStatus1"))->text(), said);
    editAndSave();

    // Puts a working builder back and reloads, to show that one failure doesn't stop later builds.
    panel->setBuilder([](torvel::data::SuggestionIndex::Source source, std::stop_token stop) {
        return torvel::data::SuggestionIndex::build(source, stop);
    });
    action("Reload1")->trigger();
    EXPECT_TRUE(QTest::qWaitFor([panel] { return panel->isReady(); }, 10000));
    // Still the single error from the failed build, so the second reload added none.
    EXPECT_EQ(errors().size(), 1u);
}

}  // namespace
