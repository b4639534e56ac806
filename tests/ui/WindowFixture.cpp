/*
 * Drives a real main window for the tests and stands in for its message boxes. The fake first
 * records each message, then takes the next answer from that question's queue, or gives the
 * cancelling or postponing answer when the queue is empty, so no test blocks on a dialog. The
 * window helpers find widgets by object name, send real mouse and key events to them and read back
 * what the window holds. One of the start functions has to run first, as the helpers use the
 * window without checking for it.
 */
#include "WindowFixture.h"

#include "ui/spelling/SpellChecking.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace torvel::test {

void FakeMessages::showReport(QWidget*, const QString& title, const QString& text) {
    shown.push_back({Kind::Report, title, text});
}

void FakeMessages::showError(QWidget*, const QString& title, const QString& text) {
    shown.push_back({Kind::Error, title, text});
}

// Answers are used up in the order they were queued. With one Save queued, the first question gets
// Save and a second gets Cancel.
ui::SaveAnswer FakeMessages::askSaveChanges(QWidget*, const QString& title, const QString& question) {
    shown.push_back({Kind::Question, title, question});
    if (answers.empty()) return ui::SaveAnswer::Cancel;
    const ui::SaveAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

QString FakeMessages::chooseFolder(QWidget*, const QString& title, const QString& folder) {
    shown.push_back({Kind::FolderChoice, title, folder});
    if (folders.empty()) return {};
    const QString chosen = folders.front();
    folders.pop_front();
    return chosen;
}

// Answered from the same queue: Discard discards, anything else cancels.
bool FakeMessages::askDiscard(QWidget* parent, const QString& title, const QString& question) {
    // Goes through askSaveChanges, so it is recorded once, as a Question, and uses up one entry of
    // the same queue. A queued Save counts as false here, like Cancel.
    return askSaveChanges(parent, title, question) == ui::SaveAnswer::Discard;
}

ui::RecoverAnswer FakeMessages::askRecover(QWidget*, const QString& title, const QString& question) {
    shown.push_back({Kind::RecoveryOffer, title, question});
    if (recoverAnswers.empty()) return ui::RecoverAnswer::Later;
    const ui::RecoverAnswer answer = recoverAnswers.front();
    recoverAnswers.pop_front();
    return answer;
}

bool FakeMessages::confirm(QWidget*, const QString& title, const QString& question, const QString& action) {
    shown.push_back({Kind::Confirmation, title, question + QStringLiteral(" [") + action + u']'});
    if (confirmations.empty()) return false;
    const bool answer = confirmations.front();
    confirmations.pop_front();
    return answer;
}

ui::ChangedAnswer FakeMessages::askChangedOnDisk(QWidget*, const QString& title, const QString& question) {
    shown.push_back({Kind::ChangedQuestion, title, question});
    if (changedAnswers.empty()) return ui::ChangedAnswer::Cancel;
    const ui::ChangedAnswer answer = changedAnswers.front();
    changedAnswers.pop_front();
    return answer;
}

QString FakeMessages::askName(QWidget*, const QString& title, const QString& label) {
    shown.push_back({Kind::NameQuestion, title, label});
    if (names.empty()) return {};
    const QString answer = names.front();
    names.pop_front();
    return answer;
}

void WindowTest::start() {
    startAt(folder.path(), {});
}

void WindowTest::startAt(const std::filesystem::path& where, const std::string& language) {
    // A window from an earlier start is destroyed only after the new one is built, so for a moment
    // both exist. The fixture declares the window after the folder and the messages, so it is also
    // destroyed before them.
    form = std::make_unique<ui::TMainForm>(messages, where, language);
    form->show();
    // Key presses go to the focus widget, which Qt has only while a window of the program is
    // active, hence the two waits before the focus is set.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    grid()->setFocus();
    QApplication::processEvents();
    // Without a language there is no choice whose dictionary could be opening, so the wait is
    // skipped.
    if (!language.empty()) waitForSpelling();
}

void WindowTest::startInFrench(std::string_view english, std::string_view french) {
    // The files come before the window, because its start-up works in that folder.
    folder.write("English.txt", english);
    folder.write("French.txt", french);
    start();
    chooseLanguage("French");
}

ui::TranslationGrid* WindowTest::grid() const {
    return form->findChild<ui::TranslationGrid*>(QStringLiteral("StringGrid1"));
}

QAbstractItemModel* WindowTest::model() const {
    return grid()->model();
}

QAction* WindowTest::action(const char* name) const {
    auto* found = form->findChild<QAction*>(QString::fromLatin1(name));
    // A mistyped name fails the test with that name instead of crashing on a null pointer.
    if (!found) throw std::logic_error(std::string("no action ") + name);
    return found;
}

QMenu* WindowTest::menu(const char* name) const {
    auto* found = form->findChild<QMenu*>(QString::fromLatin1(name));
    if (!found) throw std::logic_error(std::string("no menu ") + name);
    return found;
}

QStringList WindowTest::languageCaptions() const {
    QStringList captions;
    for (QAction* item : menu("Languages1")->actions()) captions << item->text();
    return captions;
}

void WindowTest::chooseLanguage(const QString& caption) {
    for (QAction* item : menu("Languages1")->actions()) {
        if (item->text() == caption) {
            // Triggers the action directly, without opening the menu, then lets pending events run
            // before looking at the dictionary.
            item->trigger();
            QApplication::processEvents();
            waitForSpelling();
            return;
        }
    }
    throw std::logic_error("no language item " + caption.toStdString());
}

void WindowTest::waitForSpelling() {
    auto* spelling = form->findChild<torvel::ui::SpellChecking*>();
    if (!spelling) return;
    // Polls in 5 ms steps, at most 2,000 of them. qWait keeps the event loop running, which
    // results from a worker thread need to arrive. The check after the loop tells a finished
    // opening from a timeout.
    for (int waited = 0; spelling->isOpening() && waited < 10'000; waited += 5) QTest::qWait(5);
    ASSERT_FALSE(spelling->isOpening()) << "the dictionary took more than ten seconds to open";
}

QModelIndex WindowTest::index(int row, int column) const {
    return model()->index(row, column);
}

QString WindowTest::cell(int row, int column) const {
    // Reads the edit role, not the display role, as the text given for display may be only part of
    // a long one.
    return index(row, column).data(Qt::EditRole).toString();
}

QString WindowTest::header(int column) const {
    return model()->headerData(column, Qt::Horizontal).toString();
}

void WindowTest::click(int row, int column, Qt::KeyboardModifiers modifiers) {
    // visualRect is in viewport coordinates, so the click goes to the viewport and not to the grid
    // itself. The cell has to be scrolled into view for its centre to be hit.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, modifiers, grid()->visualRect(index(row, column)).center());
}

void WindowTest::doubleClick(QWidget* widget, QPoint position) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, position);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, position);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, position);
    QApplication::processEvents();
}

void WindowTest::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // The focus widget is the cell editor while one is open. The grid is the fallback when nothing
    // has the focus.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : grid();
    QTest::keyClick(target, key, modifiers);
    QApplication::processEvents();  // an editor closes a moment after Enter
}

void WindowTest::type(const QString& text) {
    // The target is chosen once, before the first character, so the whole text goes to the widget
    // that had the focus at the start.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : grid();
    for (QChar c : text) {
        // QTest's char form of keyClick takes ASCII only. A character such as é (233) is sent as
        // an unknown key that carries the character as its text.
        if (c.unicode() < 128) QTest::keyClick(target, static_cast<char>(c.unicode()));
        else QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QApplication::processEvents();
}

QModelIndex WindowTest::current() const {
    return grid()->currentIndex();
}

std::string WindowTest::selection() const {
    QModelIndexList selected = grid()->selectionModel()->selectedIndexes();
    // Model indexes sort by row, then by column, so the result doesn't depend on the order of
    // selecting: 2,1 picked before 1,2 still gives "1,2 2,1".
    std::sort(selected.begin(), selected.end());
    std::string text;
    for (const QModelIndex& cell : selected) {
        if (!text.empty()) text += ' ';
        text += std::to_string(cell.row()) + ',' + std::to_string(cell.column());
    }
    return text;
}

QWidget* WindowTest::openEditor() const {
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // The view places its cell editors in the viewport, so a focused line edit elsewhere in the
    // window gives null.
    return editor && editor->parentWidget() == grid()->viewport() ? editor : nullptr;
}

QImage WindowTest::grabGrid() const {
    return grid()->viewport()->grab().toImage();
}

QColor WindowTest::background(int row, int column) const {
    const QRect rect = grid()->visualRect(index(row, column));
    // Samples near the right edge at mid-height. For a cell 80 wide starting at x = 100, right()
    // is 179 and the pixel read is at 176.
    return grabGrid().pixelColor(rect.right() - 3, rect.center().y());
}

std::vector<FakeMessages::Message> WindowTest::messagesOf(FakeMessages::Kind kind) const {
    std::vector<FakeMessages::Message> found;
    for (const auto& message : messages.shown)
        if (message.kind == kind) found.push_back(message);
    return found;
}

QString WindowTest::caption() const {
    // The native window exists only once the widget has been shown, so before that the caption is
    // empty.
    return form->windowHandle() ? form->windowHandle()->title() : QString();
}

QString WindowTest::progress() const {
    return form->findChild<QLabel*>(QStringLiteral("Progress1"))->text();
}

QWidget* WindowTest::findBar() const {
    return form->findChild<QWidget*>(QStringLiteral("FindBar1"));
}

QString WindowTest::findCount() const {
    return findBar()->findChild<QLabel*>(QStringLiteral("findCount"))->text();
}

bool WindowTest::isVisible(int row, int column) const {
    // A cell cut off by the edge of the viewport counts as not visible.
    return grid()->viewport()->rect().contains(grid()->visualRect(index(row, column)));
}

}  // namespace torvel::test
