#include "WindowFixture.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <string>

using namespace torvel::test;

namespace {

using Kind = FakeMessages::Kind;

TEST_F(WindowTest, StartsWithTheReferenceAndAnEmptyTranslationColumn) {
    folder.write("English.txt", "header\r\n\r\nMENU_OPEN &Open...\r\nMENU_EXIT E&xit\r\nNOSPACE\r\n");
    start();

    EXPECT_EQ(caption(), "Torvel Translator");
    EXPECT_EQ(header(0), "Ident");
    EXPECT_EQ(header(1), "English");
    EXPECT_EQ(header(2), "");
    ASSERT_EQ(model()->rowCount(), 3);
    EXPECT_EQ(cell(0, 0), "MENU_OPEN");
    EXPECT_EQ(cell(0, 1), "&Open...");
    EXPECT_EQ(cell(2, 0), "");
    EXPECT_EQ(cell(2, 1), "NOSPACE");
    for (int row = 0; row < 3; ++row) EXPECT_EQ(cell(row, 2), "");
    EXPECT_EQ(grid()->columnWidth(0), 128);
    EXPECT_EQ(grid()->columnWidth(1), 220);
    EXPECT_GE(grid()->rowHeight(0), 18);
    EXPECT_GE(grid()->rowHeight(0), grid()->fontMetrics().height());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(action("Save1")->isEnabled());
}

TEST_F(WindowTest, OpensCentredAtItsSize) {
    start();
    // As wide as ever, and as tall as twenty rows of the grid need above its
    // panes (the offscreen screen has room for them).
    EXPECT_EQ(form->width(), 631);
    EXPECT_EQ(grid()->viewport()->height(), 20 * grid()->verticalHeader()->defaultSectionSize());
    const QPoint screenCentre = form->screen()->availableGeometry().center();
    // Centred with its frame, which the platform may add around it.
    EXPECT_LE((form->frameGeometry().center() - screenCentre).manhattanLength(), 2);
}

// The grid's rows that show whole, from the first one in view.
int wholeRowsShown(const QAbstractItemView& grid) {
    const QRect area = grid.viewport()->rect();
    int shown = 0;
    for (int row = std::max(0, grid.indexAt(QPoint(0, 0)).row()); row < grid.model()->rowCount(); ++row) {
        if (!area.contains(grid.visualRect(grid.model()->index(row, 0)))) break;
        ++shown;
    }
    return shown;
}

// Twenty rows show at once above the details pane and the suggestions, and
// the window still fits the screen.
TEST_F(WindowTest, TheFirstStartShowsTwentyRowsWithItsPanes) {
    std::string english = "\n", french = "\n";
    for (int entry = 1; entry <= 100; ++entry) {
        english += "ENTRY_" + std::to_string(entry) + " Text number " + std::to_string(entry) + "\n";
        french += "ENTRY_" + std::to_string(entry) + " Texte " + std::to_string(entry) + "\n";
    }
    startInFrench(english, french);
    ASSERT_TRUE(form->findChild<QWidget*>(QStringLiteral("DetailsPane1"))->isVisible());
    ASSERT_TRUE(form->findChild<QWidget*>(QStringLiteral("Suggestions1"))->isVisible());
    EXPECT_GE(wholeRowsShown(*grid()), 20);
    EXPECT_TRUE(form->screen()->availableGeometry().contains(form->frameGeometry()));
}

// Centring is for the first show only: a window the user moved comes back
// where it was.
TEST_F(WindowTest, KeepsItsPlaceWhenShownAgain) {
    start();
    const QPoint moved = form->pos() + QPoint(37, 23);
    form->move(moved);
    form->hide();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(form->pos(), moved);
}

TEST_F(WindowTest, WithoutTheReferenceShowsTheInitialTableAndNoMessage) {
    start();
    EXPECT_EQ(header(0), "Ident");
    EXPECT_EQ(header(1), "English");
    ASSERT_EQ(model()->rowCount(), 2);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) EXPECT_EQ(cell(row, column), "");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WindowTest, AReferenceThatCannotBeLoadedIsShownAsAnError) {
    struct Case {
        const char* name;
        void (*prepare)(const TestFolder&);
        const char* message;
    };
    const Case cases[] = {
        {"a folder", [](const TestFolder& f) { std::filesystem::create_directory(f / "English.txt"); },
         "English.txt could not be read: Is a directory."},
        {"no empty line", [](const TestFolder& f) { f.write("English.txt", "A one\nB two\n"); },
         "English.txt has no empty line after its header; nothing was loaded."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder / "English.txt");
        c.prepare(folder);
        messages.shown.clear();
        start();
        const auto errors = messagesOf(Kind::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].text.toStdString(), c.message);
        EXPECT_EQ(errors[0].title, torvel::ui::applicationTitle());
        EXPECT_EQ(model()->rowCount(), 2);
    }
}

}  // namespace
