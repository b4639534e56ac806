// What the mouse clicks in the bars under and over the grid, the keyboard
// reaches too: the replace row's Replace All, Match Case and Whole Words,
// the changed-on-disk bar's Reload and Keep Mine, each by the access key
// its caption underlines, wherever the focus is in the window.
#include "WindowFixture.h"

#include "ui/files/ChangedOnDiskBar.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

using namespace torvel::test;

namespace {

class Keyboard : public WindowTest {
protected:
    void SetUp() override { startInFrench("\nA Open the file\nB Close the file\n", "\nA Ouvrir le fichier\nB Fermer le fichier\n"); }
    // A button's access key presses it as a click would, shown pressed for
    // a moment first.
    void accessKey(Qt::Key letter) {
        key(letter, Qt::AltModifier);
        QTest::qWait(250);
    }
    QCheckBox* box(const char* name) const { return form->findChild<QCheckBox*>(QString::fromLatin1(name)); }
};

TEST_F(Keyboard, TheReplaceRowsButtonsAndOptionsHaveKeys) {
    click(0, 2);
    key(Qt::Key_H, Qt::ControlModifier);
    form->findChild<QLineEdit*>(QStringLiteral("findText"))->setText(QStringLiteral("fichier"));
    auto* replacement = form->findChild<QLineEdit*>(QStringLiteral("replaceText"));
    replacement->setFocus();
    replacement->setText(QStringLiteral("document"));

    accessKey(Qt::Key_C);
    EXPECT_TRUE(box("matchCase")->isChecked());
    accessKey(Qt::Key_W);
    EXPECT_TRUE(box("wholeWords")->isChecked());
    accessKey(Qt::Key_A);
    EXPECT_EQ(cell(0, 2), "Ouvrir le document");
    EXPECT_EQ(cell(1, 2), "Fermer le document");
}

TEST_F(Keyboard, TheChangedOnDiskBarsButtonsHaveKeys) {
    auto* bar = form->findChild<torvel::ui::ChangedOnDiskBar*>(QStringLiteral("ChangedOnDiskBar1"));
    ASSERT_NE(bar, nullptr);
    click(0, 2);
    bar->showMessage(QStringLiteral("French.txt was changed by another program."));
    accessKey(Qt::Key_R);
    EXPECT_EQ(messagesOf(FakeMessages::Kind::Confirmation).size(), 1U) << "Reload asks before it drops the edits";
    accessKey(Qt::Key_K);
    EXPECT_TRUE(bar->isHidden());
}

}  // namespace
