// ui_screenshot FOLDER LANGUAGE OUTPUT.png [IDENT [FIND]]: the README's
// picture of the window. Starts the window in FOLDER, chooses LANGUAGE from
// the Languages menu as a user would, clicks the row of IDENT (the fifth row
// without one), so the details pane shows it, types FIND into the find bar
// when given, and saves an image of the window. The report of dropped lines
// is left unshown. The window's words are those of the desktop's language
// (LANGUAGE=fr) from the translations built in its own folder; with
// TORVEL_SCREENSHOT_PALETTE=dark it is shown as a dark desktop's palette
// would show it.
#include "ui/common/Messages.h"
#include "ui/spelling/SpellChecking.h"
#include "ui/grid/TranslationGrid.h"
#include "ui/Unit1.h"
#include "ui/window/InterfaceLanguage.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPalette>
#include <QTest>

#include <cstdio>
#include <filesystem>

namespace {

class QuietMessages : public torvel::ui::Messages {
public:
    void showReport(QWidget*, const QString&, const QString&) override {}
    void showError(QWidget*, const QString&, const QString& text) override {
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
    }
    torvel::ui::SaveAnswer askSaveChanges(QWidget*, const QString&, const QString&) override {
        return torvel::ui::SaveAnswer::Cancel;
    }
    QString chooseFolder(QWidget*, const QString&, const QString&) override { return {}; }
    bool askDiscard(QWidget*, const QString&, const QString&) override { return false; }
    torvel::ui::RecoverAnswer askRecover(QWidget*, const QString&, const QString&) override {
        return torvel::ui::RecoverAnswer::Later;
    }
    bool confirm(QWidget*, const QString&, const QString&, const QString&) override { return false; }
};

QModelIndex rowOf(const QAbstractItemModel& model, const QString& identifier) {
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.index(row, 0).data().toString() == identifier) return model.index(row, 0);
    return {};
}

// A dark desktop's colours, as a dark theme gives them to Qt.
QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(QPalette::ToolTipBase, QColor(66, 66, 66));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return dark;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 4 || argc > 6) {
        std::fprintf(stderr, "usage: ui_screenshot FOLDER LANGUAGE OUTPUT.png [IDENT [FIND]]\n");
        return 2;
    }
    if (qgetenv("TORVEL_SCREENSHOT_PALETTE") == "dark") QApplication::setPalette(darkPalette());
    const torvel::ui::InstalledLanguage language(
        torvel::ui::interfaceLanguage(),
        QStringList{QCoreApplication::applicationDirPath() + QStringLiteral("/../../src/app")});
    const QString output = QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath();
    QuietMessages messages;
    torvel::ui::TMainForm form(messages, std::filesystem::absolute(argv[1]));
    // Large enough for the grid to show every entry of the sample beside the
    // suggestions and details, whatever size an earlier run left remembered.
    form.resize(900, 720);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) return 1;

    bool chosen = false;
    for (QAction* item : form.findChild<QMenu*>(QStringLiteral("Languages1"))->actions()) {
        if (item->text() == QString::fromLocal8Bit(argv[2])) {
            item->trigger();
            chosen = true;
        }
    }
    if (!chosen) {
        std::fprintf(stderr, "no language %s in the folder\n", argv[2]);
        return 1;
    }
    // The misspelt word shows its underline once the dictionary is open.
    if (auto* spelling = form.findChild<torvel::ui::SpellChecking*>())
        for (int waited = 0; spelling->isOpening() && waited < 10'000; waited += 10) QTest::qWait(10);
    auto* grid = form.findChild<torvel::ui::TranslationGrid*>(QStringLiteral("StringGrid1"));
    grid->setFocus();
    const QModelIndex row = argc >= 5 ? rowOf(*grid->model(), QString::fromLocal8Bit(argv[4])) : grid->model()->index(4, 0);
    if (!row.isValid()) {
        std::fprintf(stderr, "no identifier %s in the folder\n", argv[4]);
        return 1;
    }
    grid->scrollTo(row);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(row).center());
    if (argc == 6) {
        QTest::keyClick(grid, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLocal8Bit(argv[5]));
    }
    QTest::qWait(100);

    if (!form.grab().save(output)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
