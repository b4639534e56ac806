// View > Also Show Language: another language's text for the current entry
// under the English text in the details pane, in that file's own encoding,
// remembered per folder, never the language edited, never written, and read
// again when another program writes it.
#include "WindowFixture.h"

#include "ui/panes/VisibleSpaceEdit.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include <string>

using namespace torvel::test;

namespace {

using Kind = FakeMessages::Kind;

const std::string english = "\nA one\nB two\nC three\n";
const std::string french = "\nA un\nB deux\nC trois\n";
// windows-1252, as German files are read when their bytes are not UTF-8;
// in another order than English.txt's, and without C.
const std::string german = "\nB zwei\nA Gr\xFC\xDF" "e\n";

class AlsoShown : public WindowTest {
protected:
    void SetUp() override {
        folder.write("German.txt", german);
        folder.write("Spanish.txt", "\nA uno\n");
        startInFrench(english, french);
    }

    QMenu* alsoShowMenu() const { return menu("AlsoShowLanguage1"); }
    QStringList captions() const {
        QStringList all;
        for (QAction* item : alsoShowMenu()->actions())
            if (!item->isSeparator()) all << item->text();
        return all;
    }
    QString checked() const {
        for (QAction* item : alsoShowMenu()->actions())
            if (item->isChecked()) return item->text();
        return {};
    }
    void alsoShow(const QString& caption) {
        emit alsoShowMenu()->aboutToShow();
        for (QAction* item : alsoShowMenu()->actions())
            if (item->text() == caption) {
                item->trigger();
                QApplication::processEvents();
                return;
            }
        FAIL() << "no item " << caption.toStdString();
    }
    torvel::ui::VisibleSpaceEdit* shownText() const {
        return form->findChild<torvel::ui::VisibleSpaceEdit*>(QStringLiteral("DetailsAlsoShown1"));
    }
    QLabel* shownTitle() const { return form->findChild<QLabel*>(QStringLiteral("DetailsAlsoShownTitle1")); }
    bool isShown() const { return shownText()->isVisibleTo(form.get()) && shownTitle()->isVisibleTo(form.get()); }
    // The read runs on a thread of its own: the pane shows its text once it is taken.
    [[nodiscard]] bool showsSoon(const QString& text) const {
        return QTest::qWaitFor([&] { return isShown() && shownText()->text() == text; }, 5000);
    }
    QString statusText() const { return form->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage(); }
    void restart() {
        form->close();
        form.reset();
        startAt(folder.path(), "French");
    }
};

TEST_F(AlsoShown, TheChosenLanguageShowsUnderTheEnglishTextAndIsNeverWritten) {
    EXPECT_EQ(captions(), QStringList({"&None", "German", "Spanish"}));
    EXPECT_EQ(checked(), "&None");
    EXPECT_FALSE(isShown());

    alsoShow("German");
    click(0, 2);
    ASSERT_TRUE(showsSoon(QString::fromUtf8("Grüße")));
    EXPECT_EQ(shownTitle()->text(), "German");
    EXPECT_EQ(shownText()->accessibleName(), "German text");
    EXPECT_TRUE(shownText()->isReadOnly());
    EXPECT_EQ(checked(), "German");
    click(1, 2);
    EXPECT_EQ(shownText()->text(), "zwei");
    click(2, 2);
    EXPECT_EQ(shownText()->text(), "");
    EXPECT_EQ(shownText()->placeholderText(), "(no text)");

    // The edited language saves as ever; the one shown stays as it was.
    ASSERT_TRUE(model()->setData(index(2, 2), "trois!"));
    action("Save1")->trigger();
    EXPECT_NE(folder.read("French.txt").find("C trois!\r\n"), std::string::npos);
    EXPECT_EQ(folder.read("German.txt"), german);
    for (const char* name : {".German.record", "German.~txt"}) EXPECT_FALSE(folder.exists(name)) << name;
    EXPECT_TRUE(messagesOf(Kind::Error).empty());

    alsoShow("&None");
    EXPECT_FALSE(isShown());
    restart();
    EXPECT_EQ(checked(), "&None") << "None was not remembered";
}

// Per folder, across starts; the language being edited is not also shown
// (its text would show twice) and comes back once another is edited.
TEST_F(AlsoShown, TheChoiceIsRememberedPerFolderAndLeavesOutTheEditedLanguage) {
    alsoShow("German");
    restart();
    click(0, 2);
    ASSERT_TRUE(showsSoon(QString::fromUtf8("Grüße"))) << "the choice did not come back with the folder";
    EXPECT_EQ(checked(), "German");

    chooseLanguage("German");
    EXPECT_FALSE(isShown());
    EXPECT_EQ(captions(), QStringList({"&None", "French", "Spanish"}));
    EXPECT_EQ(checked(), "&None");
    chooseLanguage("French");
    click(1, 2);
    ASSERT_TRUE(showsSoon("zwei"));

    TestFolder other;
    other.write("English.txt", english);
    other.write("German.txt", german);
    messages.folders = {QFile::decodeName(other.path().c_str())};
    action("OpenFolder1")->trigger();
    ASSERT_EQ(form->workingFolder(), other.path());
    QApplication::processEvents();
    EXPECT_FALSE(isShown()) << "a choice of one folder shows in another";
    EXPECT_EQ(checked(), "&None");
}

// Reading is never a reason to stop editing: a file that cannot be read is
// said on the status bar, naming it, and no box asks anything.
TEST_F(AlsoShown, AFileThatCannotBeReadIsSaidOnTheStatusBar) {
    folder.write("German.txt", "no empty line\nA eins\n");
    alsoShow("German");
    ASSERT_TRUE(QTest::qWaitFor([&] { return statusText().contains("German.txt"); }, 5000)) << statusText().toStdString();
    EXPECT_EQ(statusText(), "German.txt has no empty line after its header; nothing was loaded.");
    EXPECT_TRUE(messagesOf(Kind::Error).empty());
    EXPECT_TRUE(messagesOf(Kind::Report).empty());
    ASSERT_TRUE(model()->setData(index(0, 2), "un!"));
    EXPECT_EQ(cell(0, 2), "un!");
}

// Another program's write is read again at once: nothing of it is edited
// here. A language file added to the folder is offered too.
TEST_F(AlsoShown, TheShownFileAndTheListFollowTheFolder) {
    alsoShow("German");
    click(1, 2);
    ASSERT_TRUE(showsSoon("zwei"));
    folder.write("German.txt", "\nB ZWEI\n");
    EXPECT_TRUE(showsSoon("ZWEI")) << shownText()->text().toStdString();
    EXPECT_FALSE(form->findChild<QWidget*>(QStringLiteral("ChangedOnDiskBar1"))->isVisible());

    folder.write("Italian.txt", "\nA uno\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return captions().contains("Italian"); }, 5000)) << captions().join(',').toStdString();
    EXPECT_EQ(checked(), "German");
}

}  // namespace
