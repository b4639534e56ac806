// What the mouse clicks in the bars under and over the grid, the keyboard
// reaches too: the replace row's Replace All, Match Case and Whole Words,
// the changed-on-disk bar's Reload and Keep Mine, each by the access key
// its caption underlines, wherever the focus is in the window.
#include "WindowFixture.h"

#include "ui/files/ChangedOnDiskBar.h"
#include "ui/window/InterfaceLanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <map>
#include <memory>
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

// Two access keys alike in one window press neither: Qt only moves the
// focus between their owners. With every bar open (find, replace, files
// changed on disk), no access key of the menu bar, a button or a field's
// label is another's, in any language of the window.
class AccessKeys : public WindowTest, public testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        form.reset();  // before its words go
        installed.reset();
    }
    std::unique_ptr<torvel::ui::InstalledLanguage> installed;
};

TEST_P(AccessKeys, NoTwoAccessKeysOfTheWindowAreAlike) {
    installed = std::make_unique<torvel::ui::InstalledLanguage>(QString::fromLatin1(GetParam()),
                                                                QStringList{QStringLiteral(TORVEL_QM_DIR)});
    ASSERT_TRUE(installed->isComplete());
    startInFrench("\nA Open the file\n", "\nA Ouvrir le fichier\n");
    click(0, 2);
    key(Qt::Key_H, Qt::ControlModifier);
    form->findChild<torvel::ui::ChangedOnDiskBar*>(QStringLiteral("ChangedOnDiskBar1"))->showMessage(QStringLiteral("x"));

    std::map<QString, QStringList> owners;
    auto add = [&](const QString& caption) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
        if (!mnemonic.isEmpty()) owners[mnemonic.toString()] << caption;
    };
    for (QAction* menu : form->findChild<QMenuBar*>(QStringLiteral("MainMenu1"))->actions()) add(menu->text());
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(form.get())) add(button->text());
    for (QLabel* label : form->findChildren<QLabel*>())
        if (label->buddy() && label->isVisibleTo(form.get())) add(label->text());
    for (const auto& [key, captions] : owners)
        EXPECT_EQ(captions.size(), 1) << key.toStdString() << ": " << captions.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessKeys, testing::Values("en", "fr", "de"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
