// Spell checking in the window with the real French dictionary (skipped
// where it is missing): the red wavy line in the cells and the editor, the
// right click's suggestions, Add to Dictionary and Ignore, and Edit >
// Spelling Language.
#include "WindowFixture.h"

#include "platform/Speller.h"
#include "ui/spelling/SpellChecking.h"
#include "ui/grid/SpellingLineEdit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QStatusBar>
#include <QTimer>

using namespace torvel::test;

namespace {

// Rows, in model order:
//   0 MENU_OPEN   "&Open"                   "&Ouvir"                        misspelt
//   1 MSG_DB      "Open the TorvelDB file"  "Ouvrir le fichier TorvelDB"    TorvelDB is the English's
//   2 MSG_SAVE    "Saved"                   "Enregistré dans Torvelisme"    misspelt, a word to add
const char* const englishText = "\nMENU_OPEN &Open\nMSG_DB Open the TorvelDB file\nMSG_SAVE Saved\n";
const char* const frenchText = "\nMENU_OPEN &Ouvir\nMSG_DB Ouvrir le fichier TorvelDB\nMSG_SAVE Enregistré dans Torvelisme\n";

bool isRed(const QColor& color) {
    return color.red() > 200 && color.green() < 80 && color.blue() < 80;
}

// What a wave that a text document draws, smoothed into the white around it, shows as.
bool isReddish(const QColor& color) {
    return color.red() - color.green() > 50 && color.red() - color.blue() > 50;
}

int redPixels(const QImage& image, const QRect& area, bool (*red)(const QColor&) = isRed) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) count += red(image.pixelColor(x, y));
    return count;
}

class Spelling : public WindowTest {
protected:
    void SetUp() override {
        if (!torvel::platform::Speller().hasDictionary("fr_FR"))
            GTEST_SKIP() << "no fr_FR dictionary (install hunspell-fr)";
        startInFrench(englishText, frenchText);
        click(1, 2);  // away from the rows looked at
    }

    // The red pixels in the lower half of a translation cell, between the
    // x of characters `from` and `to` of its text.
    int redUnder(int row, int from, int to) const {
        const QRect cell = grid()->visualRect(index(row, 2));
        const QFontMetrics metrics(grid()->font());
        const QString text = cell_(row);
        const int left = cell.left() + 2 + metrics.horizontalAdvance(text.left(from));
        const int right = cell.left() + 2 + metrics.horizontalAdvance(text.left(to));
        return redPixels(grabGrid(), QRect(QPoint(left, cell.center().y()), QPoint(right, cell.bottom())));
    }
    QString cell_(int row) const { return cell(row, 2); }

    // A point on character `at` of a translation cell, in the viewport.
    QPoint pointAt(int row, int at) const {
        const QRect cell = grid()->visualRect(index(row, 2));
        const QFontMetrics metrics(grid()->font());
        return {cell.left() + 2 + metrics.horizontalAdvance(cell_(row).left(at)) + 2, cell.center().y()};
    }

    // Right-clicks `widget` at `position` and triggers the item of the menu
    // that shows whose text or name is `item`; the menu's items come back.
    QStringList rightClick(QWidget* widget, QPoint position, const QString& item,
                           QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse) {
        QStringList shown;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                shown << action->text();
                if (action->text() == item || action->objectName() == item) chosen = action;
            }
            menu->close();
            if (chosen) chosen->trigger();
        });
        QContextMenuEvent event(reason, position, widget->mapToGlobal(position));
        QApplication::sendEvent(widget, &event);
        QApplication::processEvents();
        return shown;
    }

    QString statusMessage() const { return form->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage(); }
};

TEST_F(Spelling, MisspeltWordsOfTranslationCellsAreUnderlinedInRed) {
    EXPECT_GT(redUnder(0, 1, 6), 4) << "Ouvir";
    EXPECT_EQ(redUnder(1, 0, 26), 0) << "a correct text, and TorvelDB shared with the English text";
    EXPECT_GT(redUnder(2, 16, 26), 4) << "Torvelisme";
    EXPECT_EQ(redUnder(2, 0, 15), 0) << "Enregistré dans";
    const QRect english = grid()->visualRect(index(0, 1));
    EXPECT_EQ(redPixels(grabGrid(), english), 0) << "the English column is not checked";
}

// The dictionary opens on a thread of its own: the choice does not wait for
// it, the words are marked once it is there, and a dictionary still opening
// when another language is chosen is never used.
TEST_F(Spelling, TheDictionaryOpensWithoutHoldingTheWindowAndOnlyTheLastChoiceCounts) {
    folder.write("German.txt", "\nMENU_OPEN &Öffnen\n");
    auto trigger = [this](const QString& caption) {
        for (QAction* item : menu("Languages1")->actions())
            if (item->text() == caption) item->trigger();
    };
    form.reset();
    start();
    trigger("French");
    EXPECT_TRUE(form->findChild<torvel::ui::SpellChecking*>()->isOpening());
    EXPECT_EQ(redUnder(0, 1, 6), 0) << "nothing is marked before the dictionary is there";
    waitForSpelling();
    EXPECT_GT(redUnder(0, 1, 6), 4) << "Ouvir";

    action("SpellingAutomatic1")->trigger();  // opens fr_FR again
    trigger("German");                         // which has no dictionary here, or another one
    QApplication::processEvents();  // what the French opening sent
    EXPECT_FALSE(form->findChild<torvel::ui::SpellChecking*>()->isOpening());
    EXPECT_NE(form->findChild<torvel::ui::SpellChecking*>()->dictionary(), QStringLiteral("fr_FR"));
}

TEST_F(Spelling, TheEditorUnderlinesAsTheUserTypes) {
    key(Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(openEditor());
    ASSERT_NE(editor, nullptr);
    const QRect whole = editor->rect();
    EXPECT_EQ(redPixels(editor->grab().toImage(), whole), 0);
    type(" Enregistrr");
    const QImage image = editor->grab().toImage();
    const QFontMetrics metrics(editor->font());
    const int start = metrics.horizontalAdvance(editor->text().left(editor->text().size() - 10));
    EXPECT_GT(redPixels(image, QRect(QPoint(start, 0), QPoint(whole.right(), whole.bottom()))), 4);
    EXPECT_EQ(redPixels(image, QRect(QPoint(0, 0), QPoint(start - 4, whole.bottom()))), 0);
}

TEST_F(Spelling, TheDetailsPaneUnderlinesTheCurrentTranslation) {
    if (!action("Details1")->isChecked()) action("Details1")->trigger();
    auto* pane = form->findChild<QPlainTextEdit*>(QStringLiteral("DetailsTranslation1"));
    ASSERT_NE(pane, nullptr);
    auto redInPane = [pane] { return redPixels(pane->viewport()->grab().toImage(), pane->viewport()->rect(), isReddish); };
    click(0, 2);
    EXPECT_GT(redInPane(), 4) << "Ouvir";
    click(1, 2);
    EXPECT_EQ(redInPane(), 0) << "TorvelDB is the English text's";
}

TEST_F(Spelling, ASuggestionChosenInACellReplacesTheWordAsOneUndoableChange) {
    const QStringList items = rightClick(grid()->viewport(), pointAt(0, 3), QStringLiteral("Ouvrir"));
    EXPECT_TRUE(items.contains(QStringLiteral("Ouvrir"))) << items.join(u'|').toStdString();
    EXPECT_TRUE(items.contains(QStringLiteral("&Add to Dictionary")));
    EXPECT_TRUE(items.contains(QStringLiteral("&Ignore")));
    EXPECT_EQ(cell_(0), QStringLiteral("&Ouvrir"));
    EXPECT_EQ(redUnder(0, 0, 7), 0);
    EXPECT_EQ(action("Undo1")->text(), QStringLiteral("Undo Spelling Correction in MENU_OPEN"));
    action("Undo1")->trigger();
    EXPECT_EQ(cell_(0), QStringLiteral("&Ouvir"));
    action("Redo1")->trigger();
    EXPECT_EQ(cell_(0), QStringLiteral("&Ouvrir"));
    // A right click away from a misspelt word offers nothing.
    EXPECT_EQ(rightClick(grid()->viewport(), pointAt(1, 2), QStringLiteral("Ouvrir")), QStringList());
}

TEST_F(Spelling, ASuggestionChosenInTheEditorReplacesTheWordAsTypingDoes) {
    click(0, 2);
    key(Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(openEditor());
    ASSERT_NE(editor, nullptr);
    auto* spelling = qobject_cast<torvel::ui::SpellingLineEdit*>(editor);
    ASSERT_NE(spelling, nullptr);
    const QPoint onWord(spelling->xOf(3), editor->height() / 2);
    const QPointer<QLineEdit> stays(editor);
    const QStringList items = rightClick(editor, onWord, QStringLiteral("Ouvrir"));
    EXPECT_TRUE(items.contains(QStringLiteral("Ouvrir"))) << items.join(u'|').toStdString();
    EXPECT_EQ(cell_(0), QStringLiteral("&Ouvrir"));
    // Offscreen, a popup leaves no window active, and the grid closes its
    // editor as it would for another window; a window system keeps it open.
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
        ASSERT_FALSE(stays.isNull()) << "the editor stays open under its menu";
        EXPECT_EQ(stays->text(), QStringLiteral("&Ouvrir"));
        key(Qt::Key_Return);
    }
    action("Undo1")->trigger();
    EXPECT_EQ(cell_(0), QStringLiteral("&Ouvir"));
}

// The menu key (or Shift+F10) in the editor opens the menu of the word at
// the text cursor, wherever the mouse is.
TEST_F(Spelling, TheMenuKeyInTheEditorOpensTheMenuOfTheWordAtTheCursor) {
    click(0, 2);
    key(Qt::Key_F2);
    auto* editor = qobject_cast<torvel::ui::SpellingLineEdit*>(openEditor());
    ASSERT_NE(editor, nullptr);
    editor->setCursorPosition(3);  // in "Ouvir"
    const QStringList items = rightClick(editor, QPoint(0, 0), QStringLiteral("Ouvrir"), QContextMenuEvent::Keyboard);
    EXPECT_TRUE(items.contains(QStringLiteral("Ouvrir"))) << items.join(u'|').toStdString();
    EXPECT_EQ(cell_(0), QStringLiteral("&Ouvrir"));
}

TEST_F(Spelling, IgnoreAndAddToDictionaryTakeTheUnderlineAway) {
    rightClick(grid()->viewport(), pointAt(0, 3), QStringLiteral("IgnoreWord1"));
    EXPECT_EQ(redUnder(0, 0, 6), 0);
    EXPECT_EQ(cell_(0), QStringLiteral("&Ouvir"));
    rightClick(grid()->viewport(), pointAt(2, 20), QStringLiteral("AddToDictionary1"));
    EXPECT_EQ(redUnder(2, 16, 26), 0);
    EXPECT_EQ(cell_(2), QStringLiteral("Enregistré dans Torvelisme"));
}

TEST_F(Spelling, TheSpellingLanguageChosenIsRememberedPerFolderAndLanguage) {
    QMenu* languages = menu("SpellingLanguage1");
    ASSERT_NE(languages, nullptr);
    QAction* english = nullptr;
    for (QAction* item : languages->actions())
        if (item->data().toString() == QStringLiteral("en_US")) english = item;
    if (!english) GTEST_SKIP() << "no en_US dictionary (install hunspell-en-us)";
    EXPECT_EQ(action("SpellingAutomatic1")->text(), QStringLiteral("&Automatic (fr_FR)"));
    EXPECT_TRUE(action("SpellingAutomatic1")->isChecked());
    english->trigger();
    waitForSpelling();
    EXPECT_GT(redUnder(1, 0, 6), 4) << "Ouvrir is no English word";

    form.reset();
    start();
    chooseLanguage("French");
    EXPECT_GT(redUnder(1, 0, 6), 4) << "en_US is remembered";
    EXPECT_FALSE(action("SpellingAutomatic1")->isChecked());
    action("SpellingAutomatic1")->trigger();
    waitForSpelling();
    EXPECT_EQ(redUnder(1, 0, 6), 0);
}

TEST_F(Spelling, ALanguageWithoutADictionaryIsToldOnceWithItsPackage) {
    if (torvel::platform::Speller().hasDictionary("de_DE")) GTEST_SKIP() << "a German dictionary is installed";
    folder.write("German.txt", "\nMENU_OPEN &Öffnen\n");
    form.reset();
    start();
    chooseLanguage("German");
    EXPECT_EQ(statusMessage(), QStringLiteral("No spelling dictionary for German: install hunspell-de-de"));
    chooseLanguage("French");
    form->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->clearMessage();
    chooseLanguage("German");
    EXPECT_EQ(statusMessage(), QString());
}

}  // namespace
