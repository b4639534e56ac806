/*
 * Pins the menu bar's titles, the items of three of its menus in order, and a table of keyboard
 * shortcuts. The tests start the window without writing language files or choosing a language, so
 * they see the menus in their initial state.
 */
#include "WindowFixture.h"

#include <QMenuBar>

using namespace torvel::test;

namespace {

// Separators become "-" so that their positions are compared too. The text keeps its "&" marks, so
// moving a mnemonic to another letter fails the comparison as well.
QStringList captionsOf(QMenu* menu) {
    QStringList captions;
    for (QAction* item : menu->actions()) captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
    return captions;
}

TEST_F(WindowTest, TheEditMenuStandsBetweenFilesAndLanguages) {
    start();
    QStringList titles;
    for (QAction* item : form->findChild<QMenuBar*>(QStringLiteral("MainMenu1"))->actions()) titles << item->text();
    EXPECT_EQ(titles, QStringList({"&Files", "&Edit", "&View", "&Languages", "&Help"}));
    EXPECT_EQ(captionsOf(menu("Files1")),
              QStringList({"&Open Folder...", "Recent &Folders", "&New Language...", "&Reload", "&Save", "&Encoding",
                           "Convert to &UTF-8", "Ex&port...", "&Import...", "-", "E&xit"}));
    // Undo and Redo stand bare here because nothing has been edited; after an edit the text of
    // Undo also names the step it would take back.
    EXPECT_EQ(captionsOf(menu("Edit1")),
              QStringList({"Undo", "Redo", "-", "&Find...", "Find &Next", "Find &Previous", "R&eplace...", "-",
                           "Next &to Translate", "Pre&vious to Translate", "-", "&Copy from English", "&Accept as Is",
                           "Mark as &Up to Date", "-", "Take &Mine", "Take T&heirs", "-", "F&ill from Identical English Texts",
                           "-", "Spelling &Language"}));
    EXPECT_EQ(captionsOf(menu("View1")),
              QStringList({"&Details", "&Also Show Language", "&Suggestions", "&Only Entries to Translate",
                           "&Kinds to Translate", "-", "&Interface Language"}));
}

TEST_F(WindowTest, MenuItemsShowTheirShortcuts) {
    start();
    const struct {
        const char* action;
        const char* shortcut;
    } items[] = {
        {"OpenFolder1", "Ctrl+O"},       {"Reload1", "Ctrl+R"},           {"Save1", "Ctrl+S"},
        {"Find1", "Ctrl+F"},             {"FindNext1", "F3"},             {"FindPrevious1", "Shift+F3"},
        {"Replace1", "Ctrl+H"},
        {"NextToTranslate1", "Ctrl+J"},  {"PreviousToTranslate1", "Ctrl+Shift+J"},
        {"CopyFromEnglish1", "Ctrl+B"},  {"AcceptAsIs1", "Ctrl+Shift+A"},
        {"UseSuggestion1", "Alt+1"},     {"UseSuggestion5", "Alt+5"},
        {"OnlyToTranslate1", "Ctrl+Shift+T"},
    };
    // Actions are looked up by object name, not by caption, so rewording an item leaves this table
    // valid. toString() uses Qt's portable form by default, which keeps the expected strings the
    // same on each platform and in each locale.
    for (const auto& item : items) {
        SCOPED_TRACE(item.action);
        EXPECT_EQ(action(item.action)->shortcut().toString(), item.shortcut);
    }
}

}  // namespace
