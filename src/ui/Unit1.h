// TMainForm, the one window of the editor.
//
// Where things live. The window is wired here and built from rooms, each of
// which includes only the rooms before it in this list:
//   common/   the message seam, the report box, the application's title,
//             the words for figures, text conversion, worker failures,
//             the settings file of the window's memories;
//   grid/     TranslationModel over the table, TranslationGrid (StringGrid1),
//             its delegate and cell editor, the selected rows;
//   undo/     UndoHistory and its steps;
//   find/     the find and replace bars, GridFilter (the rows shown);
//   panes/    the details pane, the suggestions panel, the check status;
//   spelling/ the dictionary that follows the language, the underlines;
//   files/    the working folder, Files > Encoding, the folder watcher, the
//             changed-on-disk bar, the recovery keeper (these need grid/,
//             whose model tells them of new tables and edits, and common/);
//   window/   where a start picks up, what the window remembers, the Help
//             menu (these need files/, grid/ and common/).
// Below them all is data::Workspace, the session the command line shares.
//
// Names. Those fixed by the form's design keep its spelling: the widgets and
// actions end in 1 (StringGrid1, Reload1), their handlers in Click or another
// event (Save1Click, StringGrid1DrawCell), the form's members start with F
// (FWorkspace, FHistory), and the form is TMainForm in Unit1. Every other
// name is the code's own, in the usual C++ style (TranslationModel,
// showTable, goToTranslate).
//
// How data flows: FWorkspace (the data layer's session) owns the working
// folder, the translation table, the current language (FLanguage reads it),
// the progress figures and whether there are unsaved edits. StringGrid1 shows
// the table through TranslationModel, which decodes the cells the view paints
// and hands the translations the user types to FWorkspace at once. Reload, a
// language choice, Open Folder and Save are FWorkspace's operations; a
// reload or a merge resets the model, and what an operation hands back
// (dropped lines, errors) is worded here and goes to the user through
// Messages.
//
// One route per event: FModel tells of a new table (tableReplaced) and of
// an edited translation (cellEdited), and each piece that follows them
// connects itself to FModel as it is made; the window relays neither. Qt
// calls them in the order they connected, which is the order they are made
// in the constructor, and where that order matters the piece that comes
// later says why (the filter after the find bar). StringGrid1 owns the
// current row: every piece asks it for the current table row and has it
// go to a row.
//
// Working through a language: the status bar shows FWorkspace's figures,
// which it keeps up to date per edit. The find bar keeps its own list of
// matching rows and follows every edit and table change. The checks of the data
// layer mark failing translations and give their tooltips, and decide with
// the red and yellow states where Ctrl+J goes next; the status bar's left
// side words the current entry's findings. Accept as Is marks entries as
// intended (FWorkspace keeps and saves the acceptances), and Ctrl+J passes
// them over. An entry whose English text changed since it was translated
// (FWorkspace knows them from the language's record) is outdated: marked,
// counted, visited by Ctrl+J, its change shown in the details pane, until
// an edit, an acceptance or Mark as Up to Date (an undoable step) ends it. Open Folder enters
// another working folder and starts over there as at start-up.
//
// The details pane under the grid shows the current entry whole and edits
// its translation through FModel, as the cell's editor does. Under the
// English text it shows the text of the language chosen in View > Also Show
// Language (FAlsoShown), which FWorkspace reads on a thread of its own and
// never writes.
//
// Undo: FHistory records every edit the model reports as a step, and its
// clean state decides FWorkspace's unsaved edits; every change of the
// whole table starts a new history.
//
// Filters: FFilter chooses which rows FModel shows (only the entries to
// translate, only the find bar's matches, or both), and chooses again after
// every change of the whole table; every rule of the grid works on the
// rows shown, while saving writes every row.
//
// Encodings: FWorkspace reads each file in its own, asking EncodingMenu's
// settings for the user's choices (data::ChosenEncodings); the menu offers
// Files > Encoding and Convert to UTF-8; the
// model decodes each column with its file's codec and writes typed text in
// the language file's.
#pragma once

#include "ui/common/Messages.h"

#include "data/progress/Statistics.h"
#include "data/Workspace.h"

#include <QMainWindow>
#include <QStringList>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QAction;
class QActionGroup;
class QDockWidget;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTimer;

namespace torvel::data { struct FileError; struct MergeResult; }
namespace torvel::platform { class IdentifierCollator; class TextCodec; }

namespace torvel::ui {

class AlsoShownMenu;
class CheckStatus;
class ChangedOnDiskBar;
class EncodingMenu;
class DetailsPane;
class FindBar;
class FolderWatcher;
class GridFilter;
struct GridCanvas;
class RecoveryKeeper;
class ReplaceBar;
class WindowMemory;
class SuggestionsPanel;
class SpellChecking;
class GridDelegate;
class TranslationGrid;
class TranslationModel;
class UndoHistory;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up in `folder`; every message goes to `messages`. Once
    // the window shows, `language` (none when empty) is chosen as from the
    // Languages menu, if the folder still has its file.
    TMainForm(Messages& messages, const std::filesystem::path& folder, std::string language = {},
              QWidget* parent = nullptr);
    ~TMainForm() override;

    // The folder the window works in, absolute.
    const std::filesystem::path& workingFolder() const { return FWorkspace.folder(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    void createEditActions();
    void createEncodingActions();
    void createMenus();
    void setupGrid();
    void setupFindBar();
    void setupStatusBar();
    void createUndoActions();
    void setupSafetyNet();
    void setupDetailsPane();
    void createViewMenu();
    void setupReplaceBar();
    void setupSaveNotice();
    void setupMemory();
    void setupSuggestions();
    void setupSpelling();
    void setupFilter();
    void setupAlsoShown();
    void setupInterfaceLanguage();

    void FormCreate();
    // The panes and the filter as the window last closed with them.
    void restoreMemory();
    void chooseStartLanguage();
    void FormResize();
    void fitFirstSize();
    void Reload1Click();
    void Save1Click();
    void LoadLanguage(const std::string& name);
    void BuildLanguageMenu();
    void LanguageItemClick(QAction* Sender);
    void StringGrid1SelectCell(int ACol, int ARow, bool& CanSelect);
    // The grid's own drawing, from the cell's states and CellPalette.
    void StringGrid1DrawCell(GridCanvas& Canvas, int ACol, int ARow, const QRect& Rect);
    void StringGrid1DblClick();

    void OpenFolder1Click();
    void Find1Click();
    void FindNext1Click();
    void FindPrevious1Click();
    void NextToTranslate1Click();
    void PreviousToTranslate1Click();
    void CopyFromEnglish1Click();
    void AcceptAsIs1Click();
    void MarkUpToDate1Click();
    void TakeMine1Click();
    void TakeTheirs1Click();
    // Enabled while a selected entry (or the current one) is outdated.
    void updateMarkUpToDate();
    void Encoding1Click(const QString& encoding);
    void ConvertToUtf81Click();
    void Replace1Click();
    void NewLanguage1Click();
    void openRecentFolder(const QString& folder);
    // Open Folder's work once a folder is chosen.
    void enterFolder(const QString& chosen);
    void FillFromIdentical1Click();

    // Asks about unsaved edits; false when the user cancels or saving fails.
    bool maybeSave();
    // Texts typed before any language was chosen have no file to go to.
    bool maybeDiscardTyped();
    bool saveLanguageFile();
    // What the window itself shows of every new table of FModel.
    void showTable();
    void showInvalidEncoding();
    void showMergeResult(const data::MergeResult& result);
    void showRecordError(const data::MergeResult& result);
    QString linesNotKept(const data::MergeResult& result) const;
    void showReferenceUnread();
    void showError(std::string_view message);
    void showError(QString text);
    void showError(const data::FileError& error);
    // Save, Ctrl+J and the marks need a language.
    void updateLanguageActions();
    QString toText(std::string_view bytes) const;

    void goToTranslate(std::optional<std::size_t> row);
    void showProgress();
    // Another program wrote English.txt or the language file.
    void filesChangedOnDisk(const QStringList& names);
    void reloadFromDisk();
    void ChangedOnDiskReloadClick();
    void ChangedOnDiskMergeClick();
    // Merges the language file another program wrote into the unsaved
    // edits as one undo step, and says how it went; false when nothing
    // could be merged.
    bool mergeWithDisk();

    QMenuBar* MainMenu1 = nullptr;
    QMenu* Files1 = nullptr;
    QActionGroup* ActionList1 = nullptr;
    QAction* FileExit1 = nullptr;
    QAction* Exit1 = nullptr;  // the Files menu's item: in Qt, FileExit1 itself
    QAction* N1 = nullptr;
    QAction* Reload1 = nullptr;
    TranslationGrid* StringGrid1 = nullptr;
    QMenu* Languages1 = nullptr;
    QAction* Save1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    data::Workspace FWorkspace;
    const std::string& FLanguage;  // FWorkspace's current language

    QAction* OpenFolder1 = nullptr;
    QMenu* Edit1 = nullptr;
    QAction* Find1 = nullptr;
    QAction* FindNext1 = nullptr;
    QAction* FindPrevious1 = nullptr;
    QAction* NextToTranslate1 = nullptr;
    QAction* PreviousToTranslate1 = nullptr;
    QAction* CopyFromEnglish1 = nullptr;
    FindBar* FindBar1 = nullptr;
    QLabel* Progress1 = nullptr;  // the status bar's right side
    QLabel* ReferenceState1 = nullptr;  // says when English.txt is missing
    UndoHistory* FHistory = nullptr;
    QAction* AcceptAsIs1 = nullptr;
    QAction* MarkUpToDate1 = nullptr;  // Edit > Mark as Up to Date
    QAction* TakeMine1 = nullptr;      // Edit > Take Mine (a merge conflict)
    QAction* TakeTheirs1 = nullptr;    // Edit > Take Theirs
    CheckStatus* CheckStatus1 = nullptr;  // the status bar's left side, under the hints

    TranslationModel* FModel = nullptr;
    GridDelegate* FDelegate = nullptr;
    EncodingMenu* FEncodings = nullptr;
    Messages& FMessages;
    const platform::TextCodec& FCodec;
    bool FCentred = false;
    bool FShown = false;
    std::string FStartLanguage;  // chosen once the window shows

    RecoveryKeeper* FRecovery = nullptr;
    FolderWatcher* FWatcher = nullptr;
    ChangedOnDiskBar* FChangedBar = nullptr;
    // Whether English.txt was among the files the bar last named.
    bool FReferenceChanged = false;

    QMenu* View1 = nullptr;
    QAction* Details1 = nullptr;  // shows or closes the details pane
    QDockWidget* FDetailsDock = nullptr;
    DetailsPane* DetailsPane1 = nullptr;
    QAction* Replace1 = nullptr;
    ReplaceBar* ReplaceBar1 = nullptr;
    QAction* NewLanguage1 = nullptr;
    QMenu* RecentFolders1 = nullptr;
    WindowMemory* FMemory = nullptr;
    QLabel* SaveState1 = nullptr;  // "Saved French.txt (579 entries)", for a few seconds
    QTimer* FSaveStateTimer = nullptr;
    SuggestionsPanel* Suggestions1 = nullptr;  // under the grid
    QAction* FillFromIdentical1 = nullptr;
    SpellChecking* FSpelling = nullptr;  // the dictionary of the current language
    GridFilter* FFilter = nullptr;
    QAction* OnlyToTranslate1 = nullptr;  // View > Only Entries to Translate
    AlsoShownMenu* FAlsoShown = nullptr;  // View > Also Show Language
};

}  // namespace torvel::ui
