/*
 * Adds the Help menu and answers its two entries, a table of keys and an About report. The table's
 * words live in one static list of English source texts, which are turned into the interface's
 * language when the dialog is filled. That dialog is built the first time it is asked for and then
 * shown again from its pointer, while the About text is put together on each request and handed to
 * the shared messages object. Menu texts are translated as the constructor runs, so translators
 * have to be installed before it.
 */
#include "ui/window/HelpMenu.h"

#include "ui/common/ApplicationTitle.h"
#include "ui/common/Messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace torvel::ui {

// The same words as the README's table of keys (a test holds them to it);
// the dialog shows them in the interface's language.
const std::vector<KeyHelp>& keyHelp() {
    // Filled on the first call and kept until the program ends. QT_TRANSLATE_NOOP leaves the text
    // as it is and only marks it for Qt's extraction tool, so the list stays English. The context
    // written in each entry has to be the full class name, since tr() in HelpMenu looks texts up
    // under that name; an entry under another context would show in English. The order here is the
    // order of the dialog's rows.
    static const std::vector<KeyHelp> keys{
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Ctrl+O")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Open another folder of language files"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Ctrl+R")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Reload English.txt and the current language's file"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Ctrl+S")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Save the current language's file (the first save keeps the old one as <Language>.~txt)"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Typing, F2, double click")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Edit the current translation; every key is written into the cell at once"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Enter, Escape")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Close the editor (what was typed stays)"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Shift+arrows, Shift+click")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Select several translations"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Ctrl+J, Ctrl+Shift+J")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Go to the next or previous translation that is red, yellow, orange, outdated or in conflict, wrapping around; \"Nothing left to translate\" when there is none. This and every other jump (find, Replace, undo and redo, the filter) scrolls only up or down, so the identifier and English columns stay in view however wide they are"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Ctrl+Shift+T")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "View > Only Entries to Translate (a check mark): the grid shows only the red, yellow, orange and outdated entries and those in conflict, in the reference's order, with the figures of the whole file; an entry you finish stays in view until the filter is applied again (turned off and on, Reload, Open Folder, another language). Ctrl+J, find, Replace and Replace All work on the rows shown (an undo of a hidden row brings it back into view); Save writes every entry; \"No entries to translate\" when none is left. View > Kinds to Translate chooses which of them it shows (Missing, Unchanged, Failing a Check, Outdated; all at first), remembered for the next start"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Ctrl+B")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Copy the English text into the current translation"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Undo and redo (Edit > Undo and Redo, which name the step: \"Undo Typing in MENU_OPEN\")"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Ctrl+Shift+A")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Accept the current or selected yellow and orange entries as they are"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Ctrl+Shift+U")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Mark the current or selected outdated entries as up to date: their translations are taken as made from today's English text"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Ctrl+Alt+M, Ctrl+Alt+T")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Edit > Take Mine, Take Theirs: end the current entry's merge conflict keeping the file's translation, or taking the other side's; one undo step each"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Alt+1 … Alt+5")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Put suggestion 1 to 5 of the panel under the grid into the current translation (a double click on it does the same)"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Ctrl+F")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Find: the bar under the grid finds identifiers, English texts and translations as you type, letter case ignored, says \"3 of 41\" or \"No match\", and highlights the matched text in the cells. The count is of the matches F3 reaches: while a filter hides rows, only the matches shown; while the replace row is open, only the translations that its Match Case and Whole Words let through, as Replace does"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Enter or F3, Shift+Enter or Shift+F3")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Next and previous match, wrapping around"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Alt+O (in the find bar)")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Only Matches: the grid shows only the rows that match; with Only Entries to Translate on too, only the rows both let through. A closed find bar filters nothing"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Escape (in the find bar)")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Close the find bar"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Ctrl+H")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Replace: the find bar with a replace row under it. Replace (or Enter in its field) replaces every match in the current translation, then goes to the next translation that holds one; Replace All replaces in every translation as one undo step and says \"Replaced 12 occurrences in 9 entries.\"; Match Case and Whole Words narrow both. Without Match Case the replacement takes the case of what it replaces (\"Répertoire\" by \"dossier\" gives \"Dossier\", \"RÉPERTOIRE\" gives \"DOSSIER\"; otherwise as typed). Identifiers and English texts are never changed"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Tab (in the grid)")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Edit the current translation in the details pane"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Enter, Escape (in the details pane)")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Back to the grid (what was typed stays)"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Alt+V, A")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "View > Also Show Language: another language's text for the current entry under the English text in the details pane"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Alt+V, D; Alt+V, S")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "View > Details, View > Suggestions: show or close the details pane and the suggestions panel (their × buttons close them too)"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Menu key, Shift+F10 (in a cell's editor)")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "The spelling menu of the misspelt word at the text cursor (a right click on a misspelt word in a cell or an editor opens it too)"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Alt+A, Alt+C, Alt+W (in the replace row)")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Replace All; Match Case and Whole Words on or off"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Alt+M, Alt+R, Alt+K (on the bar of files changed on disk)")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Merge the language file's changes with the unsaved edits; reload the files, after asking, as the edits would be lost; or keep the edits and close the bar"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "Alt+F, Alt+E, Alt+V, Alt+L, Alt+H")),
         QStringLiteral(QT_TRANSLATE_NOOP("torvel::ui::HelpMenu", "The Files, Edit, View, Languages and Help menus"))},
    };
    // The reference stays valid for the whole run, so callers may keep it or iterate over it
    // without a copy.
    return keys;
}

// The window is the QObject parent and so deletes this object with itself. `messages` is held by
// reference and used on a later click, so it has to live as long as the menu can be used.
HelpMenu::HelpMenu(QMenuBar& bar, Messages& messages, QWidget& window)
    : QObject(&window), messages_(messages), window_(window) {
    // addMenu() appends, so Help comes last only if the bar's other menus were added before this
    // constructor runs. The bar owns the new menu.
    QMenu* help = bar.addMenu(tr("&Help"));
    // Object names are not passed through tr(), so a lookup by name works in whichever language
    // the menu shows.
    help->setObjectName(QStringLiteral("Help1"));
    QAction* keys = help->addAction(tr("&Keys"));
    keys->setObjectName(QStringLiteral("Keys1"));
    keys->setStatusTip(tr("List the keys of the window"));
    // triggered carries a checked flag that showKeys() does not take; Qt drops the extra argument.
    // With `this` as receiver the connection ends when this object does.
    connect(keys, &QAction::triggered, this, &HelpMenu::showKeys);
    QAction* about = help->addAction(tr("&About Torvel Translator"));
    about->setObjectName(QStringLiteral("About1"));
    about->setStatusTip(tr("The program's version and what it is for"));
    connect(about, &QAction::triggered, this, &HelpMenu::showAbout);
}

// The first call builds the dialog; later calls go straight to showing it. Closing only hides it,
// so the size and scroll position the user left are there the next time.
void HelpMenu::showKeys() {
    // The QPointer turns null by itself if the dialog is deleted, so a deleted dialog is built
    // anew here rather than reached through a dangling pointer.
    if (!keys_) {
        // As a child of the window the dialog is deleted with it, and the table and buttons below
        // go with the dialog.
        keys_ = new QDialog(&window_);
        keys_->setObjectName(QStringLiteral("KeysDialog1"));
        keys_->setWindowTitle(tr("Keys"));
        // The row count is taken from the same list the loop below walks, so each setItem() there
        // falls on an existing row; an item set outside the table's range would not be shown.
        auto* table = new QTableWidget(static_cast<int>(keyHelp().size()), 2, keys_);
        table->setObjectName(QStringLiteral("KeysTable1"));
        table->setHorizontalHeaderLabels({tr("Keys"), tr("What they do")});
        // The vertical header would number the rows, which means nothing for a list of keys.
        table->verticalHeader()->hide();
        // Item cells are editable by default: without this a double click would open an editor on
        // the help text.
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Some explanations run to several sentences; wrapped, they grow downwards, and the row
        // heights are fitted to that below.
        table->setWordWrap(true);
        int row = 0;
        // The list and the table advance together: entry 0 fills row 0, with its keys in column 0
        // and its explanation in column 1.
        for (const KeyHelp& key : keyHelp()) {
            // tr() wants the source text as UTF-8 bytes, and some entries hold characters outside
            // ASCII, such as the ellipsis in "Alt+1 … Alt+5", which must reach the lookup
            // unchanged to be found. The temporary byte array lives until the whole expression
            // ends, so the pointer is valid throughout the call. The table takes ownership of the
            // item.
            table->setItem(row, 0, new QTableWidgetItem(tr(key.keys.toUtf8().constData())));
            // Looked up once and used twice, for the cell and for its tooltip.
            const QString said = tr(key.what.toUtf8().constData());
            auto* what = new QTableWidgetItem(said);
            // The tooltip gives the full explanation even where the cell shows only part of it.
            what->setToolTip(said);
            table->setItem(row, 1, what);
            ++row;
        }
        // In this mode the column follows its widest entry and cannot be dragged by the user; the
        // explanations get what is left of the width.
        table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        table->horizontalHeader()->setStretchLastSection(true);
        // A wrapped text's height depends on its column's width, so this comes after the texts are
        // set and the header's modes are chosen.
        table->resizeRowsToContents();
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, keys_);
        // Close has the reject role in a QDialogButtonBox, so its click arrives as rejected() and
        // never as accepted().
        connect(buttons, &QDialogButtonBox::rejected, keys_, &QDialog::close);
        auto* layout = new QVBoxLayout(keys_);
        layout->addWidget(table);
        layout->addWidget(buttons);
        // Inside the first-time branch, so that a size the user gives the dialog is not reset the
        // next time it is shown.
        keys_->resize(760, 520);
    }
    // show() returns at once and leaves the dialog modeless, where exec() would block the window
    // until it was closed.
    keys_->show();
    // show() does nothing for a dialog that is already visible. Raising and activating it brings
    // it forward when Keys is chosen again while it lies behind another window.
    keys_->raise();
    keys_->activateWindow();
}

// Nothing is kept between calls: the text is composed anew and shown through messages_, with
// window_ passed along.
void HelpMenu::showAbout() {
    // TORVEL_VERSION has to be a string literal macro, since it is joined to its neighbours while
    // compiling. The version line stays outside tr(), so a new version does not change the text
    // translators work on. The adjacent literals inside tr() form one source text: changing a word
    // in any of them makes the lookup miss until the translation files follow.
    messages_.showReport(&window_, tr("About Torvel Translator"),
                         QStringLiteral("Torvel Translator " TORVEL_VERSION "\n\n") +
                             tr("An editor for plain-text translation files: every entry of "
                                "English.txt beside its text in one chosen language.\n\n"
                                "The command line beside it is torvel; see man torvel."));
}

}  // namespace torvel::ui
