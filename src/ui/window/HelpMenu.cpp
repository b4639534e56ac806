#include "ui/window/HelpMenu.h"

#include "ui/common/ApplicationTitle.h"
#include "ui/common/Messages.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace torvel::ui {

// The same words as the README's table of keys (a test holds them to it).
const std::vector<KeyHelp>& keyHelp() {
    static const std::vector<KeyHelp> keys{
        {QStringLiteral("Ctrl+O"),
         QStringLiteral("Open another folder of language files")},
        {QStringLiteral("Ctrl+R"),
         QStringLiteral("Reload English.txt and the current language's file")},
        {QStringLiteral("Ctrl+S"),
         QStringLiteral("Save the current language's file (the first save keeps the old one as <Language>.~txt)")},
        {QStringLiteral("Typing, F2, double click"),
         QStringLiteral("Edit the current translation; every key is written into the cell at once")},
        {QStringLiteral("Enter, Escape"),
         QStringLiteral("Close the editor (what was typed stays)")},
        {QStringLiteral("Shift+arrows, Shift+click"),
         QStringLiteral("Select several translations")},
        {QStringLiteral("Ctrl+J, Ctrl+Shift+J"),
         QStringLiteral("Go to the next or previous translation that is red, yellow, orange or outdated, wrapping around; \"Nothing left to translate\" when there is none. This and every other jump (find, Replace, undo and redo, the filter) scrolls only up or down, so the identifier and English columns stay in view however wide they are")},
        {QStringLiteral("Ctrl+Shift+T"),
         QStringLiteral("View > Only Entries to Translate (a check mark): the grid shows only the red, yellow, orange and outdated entries, in the reference's order, with the figures of the whole file; an entry you finish stays in view until the filter is applied again (turned off and on, Reload, Open Folder, another language). Ctrl+J, find, Replace and Replace All work on the rows shown (an undo of a hidden row brings it back into view); Save writes every entry; \"No entries to translate\" when none is left. View > Kinds to Translate chooses which of them it shows (Missing, Unchanged, Failing a Check, Outdated; all at first), remembered for the next start")},
        {QStringLiteral("Ctrl+B"),
         QStringLiteral("Copy the English text into the current translation")},
        {QStringLiteral("Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y"),
         QStringLiteral("Undo and redo (Edit > Undo and Redo, which name the step: \"Undo Typing in MENU_OPEN\")")},
        {QStringLiteral("Ctrl+Shift+A"),
         QStringLiteral("Accept the current or selected yellow and orange entries as they are")},
        {QStringLiteral("Ctrl+Shift+U"),
         QStringLiteral("Mark the current or selected outdated entries as up to date: their translations are taken as made from today's English text")},
        {QStringLiteral("Alt+1 … Alt+5"),
         QStringLiteral("Put suggestion 1 to 5 of the panel under the grid into the current translation (a double click on it does the same)")},
        {QStringLiteral("Ctrl+F"),
         QStringLiteral("Find: the bar under the grid finds identifiers, English texts and translations as you type, letter case ignored, says \"3 of 41\" or \"No match\", and highlights the matched text in the cells. The count is of the matches F3 reaches: while a filter hides rows, only the matches shown; while the replace row is open, only the translations that its Match Case and Whole Words let through, as Replace does")},
        {QStringLiteral("Enter or F3, Shift+Enter or Shift+F3"),
         QStringLiteral("Next and previous match, wrapping around")},
        {QStringLiteral("Alt+O (in the find bar)"),
         QStringLiteral("Only Matches: the grid shows only the rows that match; with Only Entries to Translate on too, only the rows both let through. A closed find bar filters nothing")},
        {QStringLiteral("Escape (in the find bar)"),
         QStringLiteral("Close the find bar")},
        {QStringLiteral("Ctrl+H"),
         QStringLiteral("Replace: the find bar with a replace row under it. Replace (or Enter in its field) replaces every match in the current translation, then goes to the next translation that holds one; Replace All replaces in every translation as one undo step and says \"Replaced 12 occurrences in 9 entries.\"; Match Case and Whole Words narrow both. Without Match Case the replacement takes the case of what it replaces (\"Répertoire\" by \"dossier\" gives \"Dossier\", \"RÉPERTOIRE\" gives \"DOSSIER\"; otherwise as typed). Identifiers and English texts are never changed")},
        {QStringLiteral("Tab (in the grid)"),
         QStringLiteral("Edit the current translation in the details pane")},
        {QStringLiteral("Enter, Escape (in the details pane)"),
         QStringLiteral("Back to the grid (what was typed stays)")},
        {QStringLiteral("Alt+V, A"),
         QStringLiteral("View > Also Show Language: another language's text for the current entry under the English text in the details pane")},
        {QStringLiteral("Alt+F, Alt+E, Alt+V, Alt+L, Alt+H"),
         QStringLiteral("The Files, Edit, View, Languages and Help menus")},
    };
    return keys;
}

HelpMenu::HelpMenu(QMenuBar& bar, Messages& messages, QWidget& window)
    : QObject(&window), messages_(messages), window_(window) {
    QMenu* help = bar.addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    QAction* keys = help->addAction(QStringLiteral("&Keys"));
    keys->setObjectName(QStringLiteral("Keys1"));
    keys->setStatusTip(QStringLiteral("List the keys of the window"));
    connect(keys, &QAction::triggered, this, &HelpMenu::showKeys);
    QAction* about = help->addAction(QStringLiteral("&About Torvel Translator"));
    about->setObjectName(QStringLiteral("About1"));
    about->setStatusTip(QStringLiteral("The program's version and what it is for"));
    connect(about, &QAction::triggered, this, &HelpMenu::showAbout);
}

void HelpMenu::showKeys() {
    if (!keys_) {
        keys_ = new QDialog(&window_);
        keys_->setObjectName(QStringLiteral("KeysDialog1"));
        keys_->setWindowTitle(QStringLiteral("Keys"));
        auto* table = new QTableWidget(static_cast<int>(keyHelp().size()), 2, keys_);
        table->setObjectName(QStringLiteral("KeysTable1"));
        table->setHorizontalHeaderLabels({QStringLiteral("Keys"), QStringLiteral("What they do")});
        table->verticalHeader()->hide();
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setWordWrap(true);
        int row = 0;
        for (const KeyHelp& key : keyHelp()) {
            table->setItem(row, 0, new QTableWidgetItem(key.keys));
            auto* what = new QTableWidgetItem(key.what);
            what->setToolTip(key.what);
            table->setItem(row, 1, what);
            ++row;
        }
        table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        table->horizontalHeader()->setStretchLastSection(true);
        table->resizeRowsToContents();
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, keys_);
        connect(buttons, &QDialogButtonBox::rejected, keys_, &QDialog::close);
        auto* layout = new QVBoxLayout(keys_);
        layout->addWidget(table);
        layout->addWidget(buttons);
        keys_->resize(760, 520);
    }
    keys_->show();
    keys_->raise();
    keys_->activateWindow();
}

void HelpMenu::showAbout() {
    messages_.showReport(&window_, QStringLiteral("About Torvel Translator"),
                         QStringLiteral("Torvel Translator " TORVEL_VERSION "\n\n"
                                        "An editor for plain-text translation files: every entry of "
                                        "English.txt beside its text in one chosen language.\n\n"
                                        "The command line beside it is torvel; see man torvel."));
}

}  // namespace torvel::ui
