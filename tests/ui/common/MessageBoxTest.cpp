/*
 * Tests the report window and the standard message boxes on real widgets. Report tests build a
 * box, show it where size, focus or keys matter, and inspect its text view. The message box calls
 * don't return until the box is closed, so those tests go through answerBox, which queues the
 * user's answer before opening the box.
 */
#include "ui/common/Messages.h"
#include "ui/common/ReportBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using torvel::ui::MessageBoxes;
using torvel::ui::ReportBox;
using torvel::ui::SaveAnswer;

namespace {

const QString header = QStringLiteral("Some values were not found in original english file and were deleted:\r\n");

QString reportOf(int lines) {
    QString report = header;
    for (int i = 0; i < lines; ++i) report += QStringLiteral("GONE_%1 parti %1\r\n").arg(i);
    return report;
}

QString shownText(const ReportBox& box) {
    return box.findChild<QPlainTextEdit*>(QStringLiteral("report"))->toPlainText();
}

void showActive(QWidget& box) {
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // Keys are sent to the focus widget, which needs an active window.
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
}

TEST(ReportBox, ListsEveryLineUnderItsTitle) {
    ReportBox box(QStringLiteral("Torveltranslator"), header + QStringLiteral("B deux\r\n\r\nC trois\r\n"));
    EXPECT_EQ(box.windowTitle(), "Torveltranslator");
    // CR LF pairs show as single line breaks, the blank line in the middle stays, and the break at
    // the very end is dropped.
    EXPECT_EQ(shownText(box), "Some values were not found in original english file and were deleted:\nB deux\n\nC trois");
}

TEST(ReportBox, ALongReportScrollsInsteadOfGrowingPastTheScreen) {
    ReportBox box(QStringLiteral("T"), reportOf(5000));
    showActive(box);
    const QRect screen = box.screen()->availableGeometry();
    EXPECT_LE(box.frameGeometry().height(), screen.height());
    EXPECT_LE(box.frameGeometry().width(), screen.width());
    EXPECT_TRUE(screen.contains(box.geometry().center()));
    // Allows two pixels in all, across and down together, for rounding when the box is centred.
    EXPECT_LE((box.frameGeometry().center() - screen.center()).manhattanLength(), 2);
    auto* view = box.findChild<QPlainTextEdit*>(QStringLiteral("report"));
    // The header line and 5,000 report lines, with no empty block at the end.
    EXPECT_EQ(view->blockCount(), 5001);
    EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
}

TEST(ReportBox, AShortReportNeedsNoScrolling) {
    ReportBox box(QStringLiteral("T"), reportOf(3));
    showActive(box);
    EXPECT_EQ(box.findChild<QPlainTextEdit*>(QStringLiteral("report"))->verticalScrollBar()->maximum(), 0);
}

// A line that only just fits must neither wrap nor bring a scroll bar: a
// scroll bar would narrow the text, wrap the line and so call for itself.
TEST(ReportBox, ALineThatJustFitsNeitherWrapsNorScrolls) {
    const QFontMetrics metrics(QPlainTextEdit().font());
    // The widest line expected to fit, worked out from the screen's width. It follows the box's
    // own sizing, so a change there has to be made here too.
    const int room = QGuiApplication::primaryScreen()->availableGeometry().width() / 2 - 10 -
                     metrics.averageCharWidth();
    // Grows in short words, so the line has spaces at which it would wrap if the room fell short.
    // The last space is trimmed before use.
    QString line;
    while (metrics.horizontalAdvance(line + QStringLiteral("ab ")) <= room) line += QStringLiteral("ab ");
    ReportBox box(QStringLiteral("T"), header + line.trimmed() + QStringLiteral("\r\nB deux\r\n"));
    showActive(box);
    auto* view = box.findChild<QPlainTextEdit*>(QStringLiteral("report"));
    // Block 0 is the header, so block 1 is the long line. A layout line count of 1 means that it
    // didn't wrap.
    EXPECT_EQ(view->document()->findBlockByNumber(1).layout()->lineCount(), 1);
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(view->verticalScrollBar()->isVisible());
}

TEST(ReportBox, EnterAndEscapeCloseIt) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        // The key closes the box, so each key gets a new one.
        ReportBox box(QStringLiteral("T"), reportOf(2));
        showActive(box);
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_FALSE(box.isVisible());
    }
}

TEST(ReportBox, CtrlCCopiesTheWholeReport) {
    ReportBox box(QStringLiteral("T"), reportOf(2));
    showActive(box);
    // Emptied first, so text left from before can't pass for the copy.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    // Nothing is selected beforehand, yet the whole report is copied. The copy keeps the final
    // line break, which the view leaves out.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "Some values were not found in original english file and were deleted:\nGONE_0 parti 0\nGONE_1 parti 1\n");
}

// Runs `answer` on the message box that `show` opens.
void answerBox(const std::function<void()>& show, const std::function<void(QMessageBox&)>& answer) {
    bool answered = false;
    // Must be queued before show(), which blocks in the box's own event loop; the timer fires
    // inside that loop. The locals captured by reference are still alive then. The answer has to
    // close the box, or show() won't return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed assertion leaves only this lambda, so the flag stays false and the check after
        // show() fails too.
        ASSERT_NE(box, nullptr);
        answered = true;
        answer(*box);
    });
    show();
    EXPECT_TRUE(answered);
}

TEST(MessageBoxes, AnErrorHasTheErrorIconAndOneButton) {
    MessageBoxes boxes;
    answerBox([&] { boxes.showError(nullptr, QStringLiteral("Torveltranslator"), QStringLiteral("Stream write error.")); },
              [](QMessageBox& box) {
                  EXPECT_EQ(box.windowTitle(), "Torveltranslator");
                  EXPECT_EQ(box.text(), "Stream write error.");
                  EXPECT_EQ(box.icon(), QMessageBox::Critical);
                  EXPECT_EQ(box.buttons().size(), 1);
                  // Closes the box, which lets showError return.
                  box.button(QMessageBox::Ok)->click();
              });
}

TEST(MessageBoxes, TheQuestionAnswersWithTheButtonChosen) {
    const std::pair<QMessageBox::StandardButton, SaveAnswer> cases[] = {
        {QMessageBox::Save, SaveAnswer::Save},
        {QMessageBox::Discard, SaveAnswer::Discard},
        {QMessageBox::Cancel, SaveAnswer::Cancel},
    };
    MessageBoxes boxes;
    for (const auto& [button, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(button));
        SaveAnswer answer{};
        answerBox([&] { answer = boxes.askSaveChanges(nullptr, QStringLiteral("T"), QStringLiteral("Save changes to French.txt?")); },
                  [button = button](QMessageBox& box) {
                      EXPECT_EQ(box.text(), "Save changes to French.txt?");
                      // Exactly the three buttons in the table above, so a button added to the box
                      // needs a case here.
                      EXPECT_EQ(box.buttons().size(), 3);
                      box.button(button)->click();
                  });
        EXPECT_EQ(answer, expected);
    }
    // Escape cancels.
    SaveAnswer answer{};
    // Sends the key to the box itself, so the result doesn't depend on which button has the focus.
    answerBox([&] { answer = boxes.askSaveChanges(nullptr, QStringLiteral("T"), QStringLiteral("Q?")); },
              [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(answer, SaveAnswer::Cancel);
}

}  // namespace
