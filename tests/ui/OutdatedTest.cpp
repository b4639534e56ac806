// Outdated entries in the window: translated before their English text
// changed, as the language's record tells. Their bar in the grid, the
// figures, the status bar's words, the word diff in the details pane, Edit >
// Mark as Up to Date with its undo, the undo of an edit that made one up to
// date, Ctrl+J and the filter, and a record that cannot be read.
#include "WindowFixture.h"

#include "ui/grid/CellPalette.h"
#include "ui/panes/SuggestionsPanel.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <functional>

using namespace torvel::test;
using torvel::ui::CellPalette;

namespace {

constexpr Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
const QColor red(255, 0, 0);
const QColor yellow(255, 255, 0);
const QString englishChanged = QStringLiteral("English changed since this was translated.");

// Rows, in model order:  English                         French                   made from
//   0 OPEN               "Open the file"                 "Ouvrir le fichier"      (the same)
//   1 DELETE             "Move the file to the trash?"   "Supprimer le fichier ?" "Delete the file?"
//   2 SAVE               "Save all"                      "Enregistrer"            "Save"
//   3 MISSING            "Missing"                       (none)                   red
//   4 OK                 "OK"                            "OK"                     "Okay", and yellow
//   5 TRASH              "Move the file to the trash?"   (none)                   red
class Outdated : public WindowTest {
protected:
    void SetUp() override {
        folder.write(".French.record", "torvel-record 1\n"
                                       "OPEN made Open the file\n"
                                       "DELETE made Delete the file?\n"
                                       "SAVE made Save\n"
                                       "OK made Okay\n");
        startInFrench("\nOPEN Open the file\nDELETE Move the file to the trash?\nSAVE Save all\nMISSING Missing\n"
                      "OK OK\nTRASH Move the file to the trash?\n",
                      "\nOPEN Ouvrir le fichier\nDELETE Supprimer le fichier ?\nSAVE Enregistrer\nOK OK\n");
        click(3, 2);
    }

    const CellPalette& colours() const { return CellPalette::standard(); }
    // A pixel inside the bar down the cell's left edge.
    QColor bar(int row) const {
        const QRect rect = grid()->visualRect(index(row, 2));
        return grabGrid().pixelColor(rect.left() + 1, rect.center().y());
    }
    // Whether the cell carries the outdated bar, in the colour its background takes.
    bool marked(int row) const { return bar(row) == colours().outdatedMark(background(row, 2)); }
    QString checkStatus() const { return form->findChild<QLabel*>(QStringLiteral("CheckStatus1"))->text(); }
    QString statusMessage() const { return form->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage(); }
    QLabel* change() const { return form->findChild<QLabel*>(QStringLiteral("DetailsChange1")); }
    QPlainTextEdit* paneEditor() const { return form->findChild<QPlainTextEdit*>(QStringLiteral("DetailsTranslation1")); }
    QAction* markUpToDate() const { return action("MarkUpToDate1"); }
    void editInCell(int row, const QString& text) {
        click(row, 2);
        key(Qt::Key_F2);
        key(Qt::Key_End);
        type(text);
        key(Qt::Key_Return);
    }
    QStringList shownIdentifiers() const {
        QStringList shown;
        for (int row = 0; row < model()->rowCount(); ++row) shown << cell(row, 0);
        return shown;
    }
};

TEST_F(Outdated, HasABarOfItsOwnAndTheRedAndYellowRulesStay) {
    const QColor base = grid()->palette().color(QPalette::Active, QPalette::Base);
    const struct {
        int row;
        bool outdated;
        QColor background;
    } rows[] = {{0, false, base}, {1, true, base}, {2, true, base}, {4, true, yellow}, {5, false, red}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(marked(r.row), r.outdated);
        EXPECT_EQ(background(r.row, 2), r.background);
    }
    EXPECT_EQ(bar(1), colours().outdated) << "the dark shade on a light cell";
    EXPECT_EQ(background(3, 2), red) << "the current cell keeps its red";
    for (const QColor& other : {colours().failedCheck, colours().accepted, colours().missing, colours().unchanged})
        EXPECT_NE(bar(1), other);

    click(1, 2);  // selected: the bar shows on the highlight too
    EXPECT_TRUE(marked(1));
    EXPECT_EQ(background(1, 2), grid()->palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(index(1, 2).data(Qt::ToolTipRole).toString(), englishChanged);
}

// Read on every background an outdated cell can have: the view's base, its
// selection, the yellow of an unchanged text.
TEST_F(Outdated, ItsBarReadsOnLightAndDarkPalettes) {
    QPalette light = grid()->palette();
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Highlight, QColor(48, 140, 198));
    QPalette dark = light;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    const struct {
        const char* name;
        QPalette palette;
    } palettes[] = {{"light", light}, {"dark", dark}};
    for (const auto& p : palettes) {
        SCOPED_TRACE(p.name);
        grid()->setPalette(p.palette);
        click(2, 2);
        for (int row : {1, 2, 4}) {
            SCOPED_TRACE(row);
            EXPECT_TRUE(marked(row));
            EXPECT_GE(CellPalette::contrast(bar(row), background(row, 2)), 3.0)
                << bar(row).name().toStdString() << " on " << background(row, 2).name().toStdString();
        }
    }
}

TEST_F(Outdated, TheFiguresCountThemAndFollowEachEdit) {
    EXPECT_EQ(progress(), "3 of 6 translated \u00B7 2 missing \u00B7 1 unchanged \u00B7 3 outdated");
    editInCell(1, "!");
    EXPECT_EQ(progress(), "3 of 6 translated \u00B7 2 missing \u00B7 1 unchanged \u00B7 2 outdated");
    click(4, 2);
    key(Qt::Key_A, ctrlShift);  // accepted as is: made from today's English too
    EXPECT_FALSE(marked(4));
    EXPECT_EQ(progress(), "4 of 6 translated \u00B7 2 missing \u00B7 0 unchanged \u00B7 1 accepted \u00B7 1 outdated");
    editInCell(2, "!");
    EXPECT_EQ(progress(), "4 of 6 translated \u00B7 2 missing \u00B7 0 unchanged \u00B7 1 accepted");
}

TEST_F(Outdated, TheStatusBarSaysWhenTheCurrentEntrysEnglishChanged) {
    const struct {
        int row;
        QString said;
    } rows[] = {{0, ""}, {1, englishChanged}, {3, ""}, {4, englishChanged}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        click(r.row, 2);
        EXPECT_EQ(checkStatus(), r.said);
    }
    editInCell(2, "s");
    EXPECT_EQ(checkStatus(), "") << "edited: up to date";
}

// Fragments of the pane's change as rendered: the old text is what is not
// underlined, the new what is not struck through (the words around both
// are the same; white space is left out, as the diff may part it anywhere).
struct ShownChange {
    QString before;
    QString after;
    QColor deleted;
    QColor inserted;
};

ShownChange readChange(const QLabel& label) {
    QTextDocument document;
    document.setHtml(label.text());
    ShownChange shown;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            const QString text = fragment.fragment().text();
            if (format.fontStrikeOut()) shown.deleted = format.foreground().color();
            if (format.fontUnderline()) shown.inserted = format.foreground().color();
            if (!format.fontUnderline()) shown.before += text;
            if (!format.fontStrikeOut()) shown.after += text;
        }
    shown.before.remove(u' ');
    shown.after.remove(u' ');
    return shown;
}

TEST_F(Outdated, TheDetailsPaneShowsTheWordDiffAboveTheTranslation) {
    click(0, 2);
    EXPECT_FALSE(change()->isVisible()) << "up to date: no change to show";
    click(1, 2);
    ASSERT_TRUE(change()->isVisible());
    const ShownChange shown = readChange(*change());
    EXPECT_EQ(shown.before, "Englishchanged:Deletethefile?");
    EXPECT_EQ(shown.after, "Englishchanged:Movethefiletothetrash?");
    EXPECT_EQ(shown.deleted, colours().deletedWords(change()->palette()));
    EXPECT_EQ(shown.inserted, colours().insertedWords(change()->palette()));
    auto top = [this](const QWidget* widget) { return widget->mapTo(form.get(), QPoint(0, 0)).y(); };
    EXPECT_LT(top(change()), top(paneEditor()));

    editInCell(1, "!");
    EXPECT_FALSE(change()->isVisible()) << "edited: up to date";
}

// English.txt in windows-1252: the record's UTF-8 text is compared and shown
// in English.txt's encoding.
TEST_F(Outdated, TheDiffIsDecodedInEnglishTxtsEncoding) {
    form.reset();
    folder.write("English.txt", "\nCAFE Close the caf\xe9\n");
    folder.write("French.txt", "\nCAFE Fermer le caf\xe9\n");
    folder.write(".French.record", "torvel-record 1\nCAFE made Open the caf\xc3\xa9\n");
    start();
    chooseLanguage("French");
    click(0, 2);
    ASSERT_TRUE(change()->isVisible());
    const ShownChange shown = readChange(*change());
    EXPECT_EQ(shown.before, QString::fromUtf8("Englishchanged:Openthecaf\xc3\xa9"));
    EXPECT_EQ(shown.after, QString::fromUtf8("Englishchanged:Closethecaf\xc3\xa9"));
}

TEST_F(Outdated, MarkAsUpToDateIsOneUndoableStep) {
    click(0, 2);
    EXPECT_FALSE(markUpToDate()->isEnabled()) << "nothing outdated selected";
    click(1, 2);
    ASSERT_TRUE(markUpToDate()->isEnabled());
    key(Qt::Key_U, ctrlShift);
    EXPECT_FALSE(marked(1));
    EXPECT_EQ(checkStatus(), "");
    EXPECT_FALSE(change()->isVisible());
    EXPECT_EQ(progress(), "3 of 6 translated \u00B7 2 missing \u00B7 1 unchanged \u00B7 2 outdated");
    EXPECT_EQ(caption(), "Torvel Translator*");
    EXPECT_FALSE(markUpToDate()->isEnabled());
    EXPECT_EQ(action("Undo1")->text(), "Undo Mark as Up to Date in DELETE");
    EXPECT_EQ(cell(1, 2), "Supprimer le fichier ?") << "the text stays";

    action("Undo1")->trigger();
    EXPECT_TRUE(marked(1));
    EXPECT_EQ(checkStatus(), englishChanged);
    EXPECT_TRUE(change()->isVisible());
    EXPECT_EQ(progress(), "3 of 6 translated \u00B7 2 missing \u00B7 1 unchanged \u00B7 3 outdated");
    EXPECT_EQ(caption(), "Torvel Translator") << "back to what was loaded";
    EXPECT_TRUE(markUpToDate()->isEnabled());

    action("Redo1")->trigger();
    EXPECT_FALSE(marked(1));
    EXPECT_EQ(progress(), "3 of 6 translated \u00B7 2 missing \u00B7 1 unchanged \u00B7 2 outdated");

    // Saved, the record holds today's English for it, and the old one for the others.
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(folder.read(".French.record"), "torvel-record 1\n"
                                             "OPEN made Open the file\n"
                                             "DELETE made Move the file to the trash?\n"
                                             "SAVE made Save\n"
                                             "OK made Okay\n");
}

TEST_F(Outdated, MarkAsUpToDateTakesEveryOutdatedEntrySelected) {
    click(0, 2);
    click(5, 2, Qt::ShiftModifier);
    ASSERT_TRUE(markUpToDate()->isEnabled());
    action("MarkUpToDate1")->trigger();
    for (int row : {1, 2, 4}) EXPECT_FALSE(marked(row)) << row;
    EXPECT_EQ(progress(), "3 of 6 translated \u00B7 2 missing \u00B7 1 unchanged");
    EXPECT_EQ(selection(), "0,2 1,2 2,2 3,2 4,2 5,2") << "the selection stays";
    EXPECT_EQ(action("Undo1")->text(), "Undo Mark as Up to Date");
    action("Undo1")->trigger();
    for (int row : {1, 2, 4}) EXPECT_TRUE(marked(row)) << row;
    EXPECT_EQ(progress(), "3 of 6 translated \u00B7 2 missing \u00B7 1 unchanged \u00B7 3 outdated");
    EXPECT_FALSE(action("Undo1")->isEnabled()) << "one step";
}

// Each way a translation is edited makes it up to date; the undo makes it
// outdated again, made from the same English text, and the redo up to date.
TEST_F(Outdated, UndoingAnEditThatMadeItUpToDateMakesItOutdatedAgain) {
    const struct {
        const char* name;
        std::function<void()> edit;
    } edits[] = {
        {"typing in the cell", [this] { editInCell(1, "!"); }},
        {"keys typed and deleted again",
         [this] {
             click(1, 2);
             key(Qt::Key_F2);
             key(Qt::Key_End);
             type("!");
             key(Qt::Key_Backspace);
             key(Qt::Key_Return);
         }},
        {"Copy from English",
         [this] {
             click(1, 2);
             key(Qt::Key_B, Qt::ControlModifier);
         }},
        {"typing in the details pane",
         [this] {
             click(1, 2);
             key(Qt::Key_Tab);
             paneEditor()->moveCursor(QTextCursor::End);
             type("!");
             key(Qt::Key_Return);
         }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        e.edit();
        EXPECT_FALSE(marked(1));
        EXPECT_TRUE(progress().endsWith(QStringLiteral(" \u00B7 2 outdated"))) << progress().toStdString();
        action("Undo1")->trigger();
        EXPECT_EQ(cell(1, 2), "Supprimer le fichier ?");
        EXPECT_TRUE(marked(1));
        EXPECT_EQ(progress(), "3 of 6 translated \u00B7 2 missing \u00B7 1 unchanged \u00B7 3 outdated");
        EXPECT_EQ(readChange(*change()).before, "Englishchanged:Deletethefile?");
        action("Redo1")->trigger();
        EXPECT_FALSE(marked(1));
        action("Undo1")->trigger();
        EXPECT_FALSE(action("Undo1")->isEnabled());
        grid()->setFocus();
    }
}

TEST_F(Outdated, ReplaceFillAndSuggestionsLeaveItOutdatedUnlessTheyChangeItsText) {
    auto replaceAll = [this](const QString& find, const QString& by) {
        key(Qt::Key_H, Qt::ControlModifier);
        form->findChild<QLineEdit*>(QStringLiteral("findText"))->setText(find);
        form->findChild<QLineEdit*>(QStringLiteral("replaceText"))->setText(by);
        form->findChild<QPushButton*>(QStringLiteral("replaceAllButton"))->click();
        key(Qt::Key_Escape);
        grid()->setFocus();
    };
    // "Enregistrer" for "Enregistrer", and "ok" for "OK" in its own case: no text changes.
    replaceAll("Enregistrer", "Enregistrer");
    replaceAll("ok", "ok");
    EXPECT_EQ(cell(4, 2), "OK");
    for (int row : {1, 2, 4}) EXPECT_TRUE(marked(row)) << row;

    replaceAll("fichier", "document");
    EXPECT_EQ(cell(1, 2), "Supprimer le document ?");
    EXPECT_FALSE(marked(1)) << "its text changed";
    EXPECT_TRUE(marked(2));
    EXPECT_EQ(progress(), "3 of 6 translated \u00B7 2 missing \u00B7 1 unchanged \u00B7 2 outdated");
    action("Undo1")->trigger();
    EXPECT_TRUE(marked(1));

    // TRASH is given DELETE's translation; DELETE itself stays as it is.
    action("FillFromIdentical1")->trigger();
    EXPECT_EQ(cell(5, 2), "Supprimer le fichier ?");
    EXPECT_FALSE(marked(5));
    for (int row : {1, 2, 4}) EXPECT_TRUE(marked(row)) << row;

    // A suggestion is never the translation the entry has: taken, it changes it.
    editInCell(5, "x");
    auto* panel = form->findChild<torvel::ui::SuggestionsPanel*>(QStringLiteral("Suggestions1"));
    ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->isReady(); }, 10000));
    click(1, 2);
    ASSERT_TRUE(QTest::qWaitFor(
        [panel] {
            QApplication::processEvents();
            return !panel->suggestions().empty() && panel->suggestions().front().translation == "Supprimer le fichier ?x";
        },
        10000));
    key(Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(cell(1, 2), "Supprimer le fichier ?x");
    EXPECT_FALSE(marked(1));
    action("Undo1")->trigger();
    EXPECT_TRUE(marked(1));
}

TEST_F(Outdated, CtrlJAndTheFilterVisitThem) {
    click(0, 2);
    for (int row : {1, 2, 3, 4, 5, 1}) {
        key(Qt::Key_J, Qt::ControlModifier);
        EXPECT_EQ(currentRow(), row);
    }
    for (int row : {5, 4, 3, 2}) {
        key(Qt::Key_J, ctrlShift);
        EXPECT_EQ(currentRow(), row);
    }

    const struct {
        const char* name;
        bool missing, unchanged, failing, outdated;
        QStringList shown;
    } filters[] = {
        {"every kind", true, true, true, true, {"DELETE", "SAVE", "MISSING", "OK", "TRASH"}},
        {"no outdated", true, true, true, false, {"MISSING", "OK", "TRASH"}},
        {"outdated only", false, false, false, true, {"DELETE", "SAVE", "OK"}},
    };
    action("OnlyToTranslate1")->setChecked(true);
    for (const auto& f : filters) {
        SCOPED_TRACE(f.name);
        action("OnlyMissing1")->setChecked(f.missing);
        action("OnlyUnchanged1")->setChecked(f.unchanged);
        action("OnlyFailing1")->setChecked(f.failing);
        action("OnlyOutdated1")->setChecked(f.outdated);
        EXPECT_EQ(shownIdentifiers(), f.shown);
    }
}

// The Outdated kind is remembered beside the list of the others, which a
// version before it kept without it: such a list must not hide it.
TEST_F(Outdated, TheFilterRemembersTheOutdatedKindApartFromTheOthers) {
    auto restart = [this] {
        form.reset();
        start();
        chooseLanguage("French");
    };
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Torvel"),
              QStringLiteral("Torvel Translator"))
        .setValue(QStringLiteral("filter/kindsToTranslate"), QStringLiteral("missing"));
    restart();
    EXPECT_TRUE(action("OnlyMissing1")->isChecked());
    EXPECT_FALSE(action("OnlyUnchanged1")->isChecked());
    EXPECT_TRUE(action("OnlyOutdated1")->isChecked());

    action("OnlyOutdated1")->setChecked(false);
    restart();
    EXPECT_TRUE(action("OnlyMissing1")->isChecked());
    EXPECT_FALSE(action("OnlyOutdated1")->isChecked());
    action("OnlyToTranslate1")->setChecked(true);
    EXPECT_EQ(shownIdentifiers(), QStringList({"MISSING", "TRASH"}));
}

// A record that cannot be read is taken to be absent: nothing is outdated,
// the load goes on, and the next save writes the record anew.
TEST_F(Outdated, ARecordThatCannotBeReadIsSaidOnceAndTheLoadGoesOn) {
    form.reset();
    folder.write(".French.record", "torvel-record 1\nnot a line of ours\n");
    start();
    chooseLanguage("French");
    EXPECT_TRUE(statusMessage().startsWith(".French.record cannot be read")) << statusMessage().toStdString();
    EXPECT_TRUE(messagesOf(FakeMessages::Kind::Error).empty());
    EXPECT_EQ(cell(1, 2), "Supprimer le fichier ?");
    EXPECT_EQ(progress(), "3 of 6 translated \u00B7 2 missing \u00B7 1 unchanged");
    editInCell(0, "!");
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(folder.read(".French.record").rfind("torvel-record 1\nOPEN made Open the file\n", 0), 0u);
}

}  // namespace
