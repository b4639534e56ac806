/*
 * Checks the translated, missing and unchanged figures in the status bar as a language is chosen,
 * edited and reloaded, and how their label behaves when space is short or a hint is shown. The
 * fixture loads a large file pair but leaves the language unchosen, so each test calls
 * chooseLanguage first, except the one that looks at the empty label beforehand.
 */
#include "WindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>

using namespace torvel::test;
using torvel::ui::SaveAnswer;

namespace {

// 1,234 entries: 1,120 translated, 34 unchanged, 80 missing.
class Progress : public WindowTest {
protected:
    // The row number decides the state: 0 to 1119 differ from the English, 1120 to 1153 repeat it,
    // and 1154 to 1233 have no French line. The tests below pick their rows by these ranges.
    void SetUp() override {
        std::string english = "\n", french = "\n";
        for (int i = 0; i < 1234; ++i) {
            const std::string id = "ID_" + std::to_string(i);
            english += id + " Text " + std::to_string(i) + "\n";
            if (i < 1120) french += id + " Texte " + std::to_string(i) + "\n";
            else if (i < 1154) french += id + " Text " + std::to_string(i) + "\n";
        }
        folder.write("English.txt", english);
        folder.write("French.txt", french);
        start();
    }
};

TEST_F(Progress, ShowsTheLanguagesFiguresOnceItIsChosen) {
    EXPECT_EQ(progress(), "");
    chooseLanguage("French");
    EXPECT_EQ(progress(), QStringLiteral("1,120 of 1,234 translated \u00B7 80 missing \u00B7 34 unchanged"));
}

// The edits build on one another, so their order matters: each row's figures start from those of
// the row before. Emptying row 0, for example, takes 1,122 translated to 1,121 and 79 missing to
// 80.
TEST_F(Progress, EveryEditMovesARowFromItsOldStateToItsNew) {
    chooseLanguage("French");
    const struct {
        int row;
        const char* text;
        const char* figures;
    } edits[] = {
        {1200, "Traduit", "1,121 of 1,234 translated \u00B7 79 missing \u00B7 34 unchanged"},    // missing
        {1130, "Traduit", "1,122 of 1,234 translated \u00B7 79 missing \u00B7 33 unchanged"},    // unchanged
        {0, "", "1,121 of 1,234 translated \u00B7 80 missing \u00B7 33 unchanged"},              // translated
        {1, "Text 1", "1,120 of 1,234 translated \u00B7 80 missing \u00B7 34 unchanged"},
        {1, "Text 1 bis", "1,121 of 1,234 translated \u00B7 80 missing \u00B7 33 unchanged"},
        {2, "Autre", "1,121 of 1,234 translated \u00B7 80 missing \u00B7 33 unchanged"},         // no change of state
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.row);
        ASSERT_TRUE(model()->setData(index(edit.row, 2), QString::fromUtf8(edit.text)));
        EXPECT_EQ(progress(), QString::fromUtf8(edit.figures));
    }
}

// Row 1200 starts out missing. The figures move while the editor is still open, without Return,
// and deleting the only letter makes the row missing again.
TEST_F(Progress, TypingIsCountedKeyByKey) {
    chooseLanguage("French");
    click(1200, 2);
    type("T");
    EXPECT_EQ(progress(), QStringLiteral("1,121 of 1,234 translated \u00B7 79 missing \u00B7 34 unchanged"));
    key(Qt::Key_Backspace);
    EXPECT_EQ(progress(), QStringLiteral("1,120 of 1,234 translated \u00B7 80 missing \u00B7 34 unchanged"));
}

TEST_F(Progress, AReloadCountsAfresh) {
    chooseLanguage("French");
    ASSERT_TRUE(model()->setData(index(1200, 2), "Traduit"));
    // The edit above is unsaved, so the answer to the save question has to be queued before the
    // reload is triggered.
    messages.answers = {SaveAnswer::Discard};
    folder.write("English.txt", "\nID_0 Text 0\nID_1 Text 1\nID_2 Text 2\n");
    // ID_2 has a line but no text after its identifier, and counts as missing just as an absent
    // line would.
    folder.write("French.txt", "\nID_0 Texte 0\nID_1 Text 1\nID_2 \n");
    action("Reload1")->trigger();
    EXPECT_EQ(progress(), QStringLiteral("1 of 3 translated \u00B7 1 missing \u00B7 1 unchanged"));
}

TEST_F(Progress, KeepsTheRightSideWhileTheLeftShowsAHint) {
    chooseLanguage("French");
    auto* bar = form->findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
    auto* figures = bar->findChild<QLabel*>(QStringLiteral("Progress1"));
    // A temporary message hides a status bar's ordinary widgets but not its permanent ones, so the
    // figures must stay visible beside it.
    bar->showMessage(QStringLiteral("Reload english and the selected language files"));
    EXPECT_TRUE(figures->isVisible());
    EXPECT_GE(figures->geometry().right(), bar->width() - 30);
    EXPECT_EQ(bar->currentMessage(), "Reload english and the selected language files");
    EXPECT_FALSE(progress().isEmpty());
}

TEST_F(Progress, LetsTheWindowBeNarrowedAsBefore) {
    chooseLanguage("French");
    form->resize(300, 500);
    // Lets the layout settle first, as a label demanding its full text width could hold the window
    // wider than 300.
    QApplication::processEvents();
    EXPECT_EQ(form->width(), 300);
}

}  // namespace
