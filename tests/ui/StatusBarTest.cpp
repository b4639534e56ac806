/*
 * Checks which hint the status bar shows while the mouse is over a menu item, and when that hint
 * goes away. Each test opens a menu by a click on the menu bar, moves the mouse onto items and
 * compares the bar's current message. The menu must be exposed before hovering, since the mouse
 * moves are sent to its own window.
 */
#include "WindowFixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

using namespace torvel::test;

namespace {

class StatusBar : public WindowTest {
protected:
    void SetUp() override {
        folder.write("English.txt", "\nA one\n");
        folder.write("French.txt", "\nA un\n");
        start();
    }
    QString shown() const { return form->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage(); }
    void openFromMenuBar(QMenu* opened) {
        auto* bar = form->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(opened->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(opened));
    }
    // A menu takes the mouse as moved only after a few motions or some
    // distance from where it opened, as it does under a real hand.
    void hover(QMenu* opened, QAction* item) {
        const QPoint centre = opened->actionGeometry(item).center();
        // Steps one pixel right and back (offsets 0, 1, 0, 1), so each move after the first is a
        // real change of place. It stops once the item is active and gives up after eight moves.
        for (int motion = 0; motion < 8 && opened->activeAction() != item; ++motion)
            QTest::mouseMove(opened->windowHandle(), centre + QPoint(motion % 2, 0));
        QApplication::processEvents();
        ASSERT_EQ(opened->activeAction(), item);
    }
};

TEST_F(StatusBar, ShowsTheHintOfTheHighlightedItemAndNothingElse) {
    chooseLanguage("French");  // so that Save can be highlighted
    QMenu* files = menu("Files1");
    openFromMenuBar(files);
    hover(files, action("Reload1"));
    EXPECT_EQ(shown(), "Reload english and the selected language files");
    // Coming from an item with a hint, this shows that an item without one clears the bar.
    hover(files, action("Save1"));
    EXPECT_EQ(shown(), "");
    hover(files, action("FileExit1"));
    EXPECT_EQ(shown(), "Quits the application");
    QTest::keyClick(files, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(files->isVisible());
    EXPECT_EQ(shown(), "");
}

TEST_F(StatusBar, LanguageItemsAndClosingTheMenuClearTheHint) {
    QMenu* files = menu("Files1");
    openFromMenuBar(files);
    hover(files, action("Reload1"));
    // Without a hint here, the empty bar after closing would prove nothing.
    ASSERT_FALSE(shown().isEmpty());
    files->close();
    QApplication::processEvents();
    EXPECT_EQ(shown(), "");

    QMenu* languages = menu("Languages1");
    openFromMenuBar(languages);
    hover(languages, languages->actions().front());
    EXPECT_EQ(shown(), "");
}

}  // namespace
