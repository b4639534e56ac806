// The details pane's line on the current entry's history, in a folder the
// real git binary made a repository of: who last changed it and why, its
// changes in the working tree, an entry never committed, a folder outside
// git (no line), answers for entries no longer current dropped, and the
// line in the window's language.
#include "WindowFixture.h"

#include "TestRepository.h"
#include "ui/panes/HistoryLookup.h"
#include "ui/window/InterfaceLanguage.h"

#include <QLabel>
#include <QTest>

#include <chrono>
#include <future>

using namespace torvel::test;

namespace {

class HistoryLine : public WindowTest {
protected:
    QLabel* line() const { return form->findChild<QLabel*>(QStringLiteral("DetailsHistory1")); }
    torvel::ui::HistoryLookup* lookup() const {
        return form->findChild<torvel::ui::HistoryLookup*>(QStringLiteral("DetailsHistoryLookup1"));
    }
    // Until the thread has answered every request so far, and the answer is shown.
    void waitForAnswers() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!lookup()->isIdle() && std::chrono::steady_clock::now() < deadline) QTest::qWait(5);
        ASSERT_TRUE(lookup()->isIdle());
        QApplication::processEvents();
    }
    // Rows: A (Ann's), B (Bob's, edited since), C (never committed).
    void startInRepository() {
        TestRepository git(folder.path());
        folder.write("English.txt", "\nA Open\nB Save\nC Close\n");
        folder.write("French.txt", "\nA Ouvrir\nB Enregistrer\n");
        git.commitAll("Ann Smith", "2026-11-20T10:00:00+01:00", "Translate the menus");
        folder.write("French.txt", "\nA Ouvrir\nB Sauvegarder\n");
        git.commitAll("Bob Jones", "2026-12-01T10:00:00+01:00", "Fix menu texts");
        folder.write("French.txt", "\nA Ouvrir\nB Sauver\nC Fermer\n");
        start();
        chooseLanguage("French");
    }
    void TearDown() override {
        form.reset();  // before its words go
        installed.reset();
    }
    void speak(const char* language) {
        installed = std::make_unique<torvel::ui::InstalledLanguage>(QString::fromLatin1(language),
                                                                    QStringList{QStringLiteral(TORVEL_QM_DIR)});
        ASSERT_TRUE(installed->isComplete()) << "torvel_" << language << ".qm not found in " << TORVEL_QM_DIR;
    }
    std::unique_ptr<torvel::ui::InstalledLanguage> installed;
    QString shownFor(int row) {
        click(row, 2);
        waitForAnswers();
        return line()->isVisible() ? line()->text() : QString();
    }
};

TEST_F(HistoryLine, SaysWhoLastChangedTheCurrentEntryAndWhetherItChangedSince) {
    startInRepository();
    struct Case {
        int row;
        const char* shown;
    } cases[] = {
        {0, "Last changed by Ann Smith on 2026-11-20: Translate the menus"},
        {1, "Last changed by Bob Jones on 2026-12-01: Fix menu texts\nChanged since the last commit"},
        {2, "Never committed\nChanged since the last commit"},
        {0, "Last changed by Ann Smith on 2026-11-20: Translate the menus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(shownFor(c.row), QString::fromUtf8(c.shown));
    }
    // Under the identifier, in the pane as it shows.
    EXPECT_GT(line()->geometry().top(), form->findChild<QLabel*>(QStringLiteral("DetailsIdent1"))->geometry().top());
}

// Typing keeps the line (no flicker while the next answer comes), and once
// the typed text is saved the entry has changed since the last commit.
TEST_F(HistoryLine, TheLineStaysWhileTypingAndASavedEditIsAChange) {
    startInRepository();
    ASSERT_EQ(shownFor(0), "Last changed by Ann Smith on 2026-11-20: Translate the menus");
    key(Qt::Key_F2);
    key(Qt::Key_End);
    type(" un fichier");
    EXPECT_TRUE(line()->isVisible());
    EXPECT_EQ(line()->text(), "Last changed by Ann Smith on 2026-11-20: Translate the menus");
    key(Qt::Key_Return);
    action("Save1")->trigger();
    ASSERT_NE(folder.read("French.txt").find("\r\nA Ouvrir un fichier\r\n"), std::string::npos);
    // The save asks again, with no move of the current entry.
    waitForAnswers();
    EXPECT_EQ(line()->text(), "Last changed by Ann Smith on 2026-11-20: Translate the menus\n"
                              "Changed since the last commit");
}

// Moving on while an answer is on its way (its lookup held until then):
// the answer for the entry left is dropped, and only the current entry's
// is shown.
TEST_F(HistoryLine, AnAnswerForAnEntryNoLongerCurrentIsDropped) {
    startInRepository();
    shownFor(1);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    lookup()->setLookup([released](torvel::data::EntryHistoryCache& cache, const std::filesystem::path& where,
                                   const std::string& language, const std::string& identifier) {
        if (identifier == "A") released.wait();
        return cache.lookup(where, language, identifier);
    });
    std::vector<std::string> shown;
    QObject::connect(lookup(), &torvel::ui::HistoryLookup::answered, form.get(),
                     [&shown](const torvel::data::HistoryAnswer& answer) {
                         shown.push_back(answer.entry ? lastChangeWords(*answer.entry) : answer.error);
                     });
    click(0, 2);  // A's lookup starts, and waits
    QTest::qWait(50);
    key(Qt::Key_Down);
    release.set_value();
    waitForAnswers();
    EXPECT_EQ(shown, std::vector<std::string>{"Last changed by Bob Jones on 2026-12-01: Fix menu texts"});
    EXPECT_EQ(line()->text(), "Last changed by Bob Jones on 2026-12-01: Fix menu texts\nChanged since the last commit");
}

TEST_F(HistoryLine, OutsideARepositoryThereIsNoLine) {
    folder.write("English.txt", "\nA Open\n");
    folder.write("French.txt", "\nA Ouvrir\n");
    start();
    chooseLanguage("French");
    EXPECT_EQ(shownFor(0), "");
    EXPECT_FALSE(line()->isVisible());
}

}  // namespace

// The words are the window's; the author, the day and the subject are git's.
TEST_F(HistoryLine, TheLineIsInTheWindowsLanguage) {
    speak("fr");
    startInRepository();
    EXPECT_EQ(shownFor(1), QStringLiteral("Dernière modification par Bob Jones le 2026-12-01\u00A0: Fix menu texts\n"
                                          "Modifiée depuis le dernier commit"));
    EXPECT_EQ(shownFor(2), QStringLiteral("Absente de tout commit\nModifiée depuis le dernier commit"));
    form.reset();
    installed.reset();
    speak("de");
    start();
    chooseLanguage("French");
    EXPECT_EQ(shownFor(1), QStringLiteral("Zuletzt geändert von Bob Jones am 2026-12-01: Fix menu texts\n"
                                          "Seit dem letzten Commit geändert"));
}
