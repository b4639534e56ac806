/*
 * Checks that what a user leaves behind in one window is found again in the next: its size, place,
 * column widths and recent folders. Each test begins with a window already open on a folder with
 * one entry. It changes something, then restart() replaces the window with a new one on the same
 * folder, so whatever comes back must have outlived the first window.
 */
#include "WindowFixture.h"

#include <QFile>
#include <QHeaderView>
#include <QScreen>

#include <filesystem>

using namespace torvel::test;

namespace {

class WindowMemory : public WindowTest {
protected:
    void SetUp() override {
        folder.write("English.txt", "\nOPEN Open\n");
        start();
    }
    // close() has to come before reset(): a window destroyed without being closed counts as
    // crashed, and its state isn't remembered.
    void restart() {
        form->close();
        form.reset();
        start();
    }
    QStringList recentFolders() const {
        QStringList folders;
        for (QAction* item : menu("RecentFolders1")->actions()) folders << item->text();
        return folders;
    }
    QString name(const std::filesystem::path& path) const { return QFile::decodeName(path.c_str()); }
};

TEST_F(WindowMemory, TheFirstStartKeepsItsDefaultsAndTheSecondRestoresTheLastState) {
    EXPECT_EQ(form->width(), 631);
    EXPECT_EQ(grid()->viewport()->height(), 20 * grid()->verticalHeader()->defaultSectionSize());
    EXPECT_EQ(grid()->columnWidth(0), 128);
    EXPECT_EQ(grid()->columnWidth(1), 220);
    const QRect available = form->screen()->availableGeometry();
    EXPECT_LE(std::abs(form->frameGeometry().center().x() - available.center().x()), 1);

    form->resize(700, 520);
    form->move(available.topLeft() + QPoint(40, 30));
    grid()->setColumnWidth(0, 150);
    grid()->setColumnWidth(1, 260);
    // Read back after the move, so the comparison is with the place the window really got.
    const QPoint place = form->pos();
    restart();
    EXPECT_EQ(form->size(), QSize(700, 520));
    EXPECT_EQ(form->pos(), place);
    EXPECT_EQ(grid()->columnWidth(0), 150);
    EXPECT_EQ(grid()->columnWidth(1), 260);
    // The translation column still fills what the other two leave.
    EXPECT_EQ(grid()->columnWidth(2), std::max(0, grid()->viewport()->width() - 150 - 260 - 10));
}

TEST_F(WindowMemory, RecentFoldersListTheFoldersOpenedNewestFirstAcrossStarts) {
    EXPECT_EQ(recentFolders(), QStringList({name(folder.path())}));
    TestFolder other;
    other.write("English.txt", "\nQUIT Quit\n");
    messages.folders = {name(other.path())};
    action("OpenFolder1")->trigger();
    EXPECT_EQ(recentFolders(), QStringList({name(other.path()), name(folder.path())}));

    restart();  // starts in the first folder again, which comes first now
    EXPECT_EQ(recentFolders(), QStringList({name(folder.path()), name(other.path())}));
    // Item 1 is the second folder, now behind the one just reopened. Choosing it must also load
    // its entries: QUIT, not OPEN.
    menu("RecentFolders1")->actions().at(1)->trigger();
    EXPECT_EQ(form->workingFolder(), other.path());
    EXPECT_EQ(cell(0, 0), "QUIT");
}

}  // namespace
