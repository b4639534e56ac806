#include "WindowFixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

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
    EXPECT_EQ(form->size(), QSize(631, 496));
    const QPoint screenCentre = form->screen()->availableGeometry().center();
    // Centred with its frame, which the platform may add around it.
    EXPECT_LE((form->frameGeometry().center() - screenCentre).manhattanLength(), 2);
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
