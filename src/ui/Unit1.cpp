#include "ui/Unit1.h"

#include "ui/files/AlsoShownMenu.h"
#include "ui/common/ApplicationTitle.h"
#include "ui/panes/CheckStatus.h"
#include "ui/files/ChangedOnDiskBar.h"
#include "ui/files/EncodingMenu.h"
#include "ui/exchange/ExchangeMenu.h"
#include "ui/panes/DetailsPane.h"
#include "ui/common/Figures.h"
#include "ui/find/FindBar.h"
#include "ui/files/FolderWatcher.h"
#include "ui/grid/GridDelegate.h"
#include "ui/find/GridFilter.h"
#include "ui/spelling/GridSpelling.h"
#include "ui/window/HelpMenu.h"
#include "ui/window/InterfaceLanguage.h"
#include "ui/spelling/SpellChecking.h"
#include "ui/spelling/SpellingHighlighter.h"
#include "ui/grid/SelectedRows.h"
#include "ui/panes/SuggestionsPanel.h"
#include "ui/files/RecoveryKeeper.h"
#include "ui/find/ReplaceBar.h"
#include "ui/common/TextConversion.h"
#include "ui/grid/TranslationGrid.h"
#include "ui/grid/TranslationModel.h"
#include "ui/undo/UndoHistory.h"
#include "ui/files/WorkingFolder.h"
#include "ui/window/WindowMemory.h"

#include "data/checks/Checks.h"
#include "data/suggestions/IdenticalFill.h"
#include "data/progress/Navigation.h"
#include "data/files/NewLanguage.h"
#include "data/files/LoadAndSave.h"
#include "data/recovery/RecoveryJournal.h"
#include "platform/IdentifierCollator.h"
#include "platform/TextCodec.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStringList>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

namespace torvel::ui {

using data::EnglishColumn;
using data::IdentColumn;
using data::TranslationColumn;

namespace {

// The nearer of `found` (a row to translate) and the rows a merge left in
// conflict, going from `row` forward or backward and wrapping as Ctrl+J
// does; with `shown` (a filter on), only the conflicts among those rows.
std::optional<std::size_t> nearerConflict(std::optional<std::size_t> found, const data::Conflicts& conflicts,
                                          const std::vector<std::size_t>* shown, std::size_t row,
                                          std::size_t rowCount, bool forward) {
    auto distance = [&](std::size_t to) {
        if (forward) return to > row ? to - row : to + rowCount - row;
        return to < row ? row - to : row + rowCount - to;
    };
    for (const auto& [conflicted, conflict] : conflicts.rows()) {
        if (shown && !std::binary_search(shown->begin(), shown->end(), conflicted)) continue;
        if (!found || distance(conflicted) < distance(*found)) found = conflicted;
    }
    return found;
}

constexpr int identColumnWidth = 128;
constexpr int englishColumnWidth = 220;
constexpr int translationColumnMargin = 10;
constexpr int minimumRowHeight = 18;
// Rows of the grid the first start shows with its panes.
constexpr int firstRowsShown = 20;

// How the status bar's word of a file not valid in its encoding ends.
QString encodingAdvice() {
    return TMainForm::tr(": choose its encoding in Files > Encoding");
}

}  // namespace

TMainForm::TMainForm(Messages& messages, const std::filesystem::path& folder, std::string language, QWidget* parent)
    : QMainWindow(parent),
      FWorkspace(folder, platform::IdentifierCollator::forUserLocale()),
      FLanguage(FWorkspace.language()),
      FMessages(messages),
      FCodec(platform::TextCodec::forUserLocale()),
      FStartLanguage(std::move(language)) {
    setObjectName(QStringLiteral("MainForm"));
    // "[*]" is where the desktop's mark of unsaved edits goes ("Torvel
    // Translator*"); without edits the caption is the name alone.
    setWindowTitle(QStringLiteral("Torvel Translator[*]"));
    // The model first: each piece made after it listens to it for new tables
    // and edits, in the order made here.
    FModel = new TranslationModel(FWorkspace, FCodec, this);
    createActions();
    createEditActions();
    createEncodingActions();
    createMenus();
    setupGrid();
    createUndoActions();
    setupFindBar();
    setupStatusBar();
    setupExchange();
    setupSafetyNet();
    setupDetailsPane();
    createViewMenu();
    setupReplaceBar();
    setupSaveNotice();
    setupMemory();
    setupSuggestions();
    setupSpelling();
    setupFilter();
    setupAlsoShown();
    setupInterfaceLanguage();
    resize(631, 496);
    FormCreate();
    restoreMemory();
    FMemory->folderOpened(FWorkspace.folder());
}

// The find bar, the grid and its model go before FWorkspace, whose table
// they read to the last.
TMainForm::~TMainForm() {
    // A read of the language also shown ends first: it tells this window
    // when it is over.
    FWorkspace.setAlsoShown({});
    delete Suggestions1;
    delete FDetailsDock;
    delete FHistory;
    delete FRecovery;
    delete FWatcher;
    delete FindBar1;
    StringGrid1->viewport()->removeEventFilter(this);
    delete StringGrid1;
    delete FModel;
}

void TMainForm::createActions() {
    OpenFolder1 = new QAction(tr("&Open Folder..."), this);
    OpenFolder1->setObjectName(QStringLiteral("OpenFolder1"));
    OpenFolder1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    OpenFolder1->setStatusTip(tr("Work on the language files of another folder"));
    connect(OpenFolder1, &QAction::triggered, this, &TMainForm::OpenFolder1Click);

    ActionList1 = new QActionGroup(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    ActionList1->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    FileExit1 = ActionList1->addAction(tr("E&xit"));
    FileExit1->setObjectName(QStringLiteral("FileExit1"));
    FileExit1->setToolTip(tr("Exit"));
    FileExit1->setStatusTip(tr("Quits the application"));
    connect(FileExit1, &QAction::triggered, this, &QWidget::close);

    Reload1 = new QAction(tr("&Reload"), this);
    Reload1->setObjectName(QStringLiteral("Reload1"));
    Reload1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    Reload1->setStatusTip(tr("Reload english and the selected language files"));
    connect(Reload1, &QAction::triggered, this, &TMainForm::Reload1Click);

    Save1 = new QAction(tr("&Save"), this);
    Save1->setObjectName(QStringLiteral("Save1"));
    Save1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(Save1, &QAction::triggered, this, &TMainForm::Save1Click);

    NewLanguage1 = new QAction(tr("&New Language..."), this);
    NewLanguage1->setObjectName(QStringLiteral("NewLanguage1"));
    NewLanguage1->setStatusTip(tr("Start a language file of your own in this folder"));
    connect(NewLanguage1, &QAction::triggered, this, &TMainForm::NewLanguage1Click);
}

void TMainForm::createEditActions() {
    auto make = [this](const char* name, const QString& caption, const QKeySequence& shortcut,
                       void (TMainForm::*handler)()) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    Find1 = make("Find1", tr("&Find..."), QKeySequence(Qt::CTRL | Qt::Key_F), &TMainForm::Find1Click);
    FindNext1 = make("FindNext1", tr("Find &Next"), QKeySequence(Qt::Key_F3), &TMainForm::FindNext1Click);
    FindPrevious1 = make("FindPrevious1", tr("Find &Previous"), QKeySequence(Qt::SHIFT | Qt::Key_F3),
                         &TMainForm::FindPrevious1Click);
    Replace1 = make("Replace1", tr("R&eplace..."), QKeySequence(Qt::CTRL | Qt::Key_H),
                    &TMainForm::Replace1Click);
    Replace1->setStatusTip(tr("Replace a text in the translations"));
    NextToTranslate1 = make("NextToTranslate1", tr("Next &to Translate"),
                            QKeySequence(Qt::CTRL | Qt::Key_J), &TMainForm::NextToTranslate1Click);
    NextToTranslate1->setStatusTip(
        tr("Go to the next entry that is missing, unchanged, fails a check or is outdated"));
    PreviousToTranslate1 = make("PreviousToTranslate1", tr("Pre&vious to Translate"),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J), &TMainForm::PreviousToTranslate1Click);
    PreviousToTranslate1->setStatusTip(
        tr("Go to the previous entry that is missing, unchanged, fails a check or is outdated"));
    CopyFromEnglish1 = make("CopyFromEnglish1", tr("&Copy from English"),
                            QKeySequence(Qt::CTRL | Qt::Key_B), &TMainForm::CopyFromEnglish1Click);
    CopyFromEnglish1->setStatusTip(tr("Put the English text into the current translation"));
    AcceptAsIs1 = make("AcceptAsIs1", tr("&Accept as Is"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A),
                       &TMainForm::AcceptAsIs1Click);
    AcceptAsIs1->setStatusTip(tr("Mark the unchanged or failing entries selected as intended"));
    MarkUpToDate1 = make("MarkUpToDate1", tr("Mark as &Up to Date"),
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U), &TMainForm::MarkUpToDate1Click);
    MarkUpToDate1->setStatusTip(
        tr("Take the selected outdated entries' translations as made from today's English text"));
    MarkUpToDate1->setEnabled(false);
    TakeMine1 = make("TakeMine1", tr("Take &Mine"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_M),
                     &TMainForm::TakeMine1Click);
    TakeMine1->setStatusTip(tr("End the current entry's merge conflict keeping the translation the file holds"));
    TakeMine1->setEnabled(false);
    TakeTheirs1 = make("TakeTheirs1", tr("Take T&heirs"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T),
                       &TMainForm::TakeTheirs1Click);
    TakeTheirs1->setStatusTip(tr("End the current entry's merge conflict taking the other side's translation"));
    TakeTheirs1->setEnabled(false);
}

void TMainForm::createEncodingActions() {
    FEncodings = new EncodingMenu(FWorkspace, *FModel, this);
    connect(FEncodings, &EncodingMenu::encodingChosen, this, &TMainForm::Encoding1Click);
    connect(FEncodings, &EncodingMenu::convertChosen, this, &TMainForm::ConvertToUtf81Click);
}

// Files > Export... and Import..., before the separator of Exit; an import
// is a step of the history.
void TMainForm::setupExchange() {
    FExchange = new ExchangeMenu(FWorkspace, *FModel, *FHistory, FMessages, this);
    Files1->insertActions(N1, {FExchange->exportAction(), FExchange->importAction()});
    connect(FExchange, &ExchangeMenu::said, StatusBar1, [this](const QString& text) { StatusBar1->showMessage(text); });
}

void TMainForm::createMenus() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(MainMenu1);
    Files1 = MainMenu1->addMenu(tr("&Files"));
    Files1->setObjectName(QStringLiteral("Files1"));
    Files1->addAction(OpenFolder1);
    RecentFolders1 = Files1->addMenu(tr("Recent &Folders"));
    RecentFolders1->setObjectName(QStringLiteral("RecentFolders1"));
    Files1->addAction(NewLanguage1);
    Files1->addAction(Reload1);
    Files1->addAction(Save1);
    Files1->addMenu(FEncodings->menu());
    Files1->addAction(FEncodings->convertAction());
    N1 = Files1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Exit1 = FileExit1;
    Files1->addAction(Exit1);
    Edit1 = MainMenu1->addMenu(tr("&Edit"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->addActions({Find1, FindNext1, FindPrevious1, Replace1});
    Edit1->addSeparator();
    Edit1->addActions({NextToTranslate1, PreviousToTranslate1});
    Edit1->addSeparator();
    Edit1->addActions({CopyFromEnglish1, AcceptAsIs1, MarkUpToDate1});
    Edit1->addSeparator();
    Edit1->addActions({TakeMine1, TakeTheirs1});
    Languages1 = MainMenu1->addMenu(tr("&Languages"));
    Languages1->setObjectName(QStringLiteral("Languages1"));
    new HelpMenu(*MainMenu1, FMessages, *this);
}

void TMainForm::setupGrid() {
    StringGrid1 = new TranslationGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setModel(FModel);
    StringGrid1->setAccessibleName(tr("Translations"));
    StringGrid1->setAccessibleDescription(tr("Each entry's identifier, English text and translation"));
    FDelegate = new GridDelegate(StringGrid1);
    StringGrid1->setItemDelegate(FDelegate);

    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    StringGrid1->setTabKeyNavigation(false);
    StringGrid1->setWordWrap(false);
    StringGrid1->setTextElideMode(Qt::ElideRight);
    StringGrid1->setCornerButtonEnabled(false);

    // Row heights are fixed, so the view never measures a row: a million
    // rows cost no more to lay out than ten.
    QHeaderView* rows = StringGrid1->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(std::max(minimumRowHeight, StringGrid1->fontMetrics().height() + 5));

    // The header row is the table's row 0: it shows the texts, nothing more
    // (and, before a language is chosen, a hint in the translation column).
    QHeaderView* columns = StringGrid1->horizontalHeader();
    columns->setDefaultSectionSize(identColumnWidth);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columns->setSectionsClickable(false);
    columns->setHighlightSections(false);
    columns->setStretchLastSection(false);

    FDelegate->setDrawCell([this](GridCanvas& canvas, const QModelIndex& index, const QRect& rect) {
        StringGrid1DrawCell(canvas, index.column(), static_cast<int>(FModel->tableRow(index.row())), rect);
    });
    StringGrid1->setSelectCellRule([this](int column, int row, bool& canSelect) {
        StringGrid1SelectCell(column, static_cast<int>(FModel->tableRow(row)), canSelect);
    });
    connect(StringGrid1, &TranslationGrid::gridDoubleClicked, this, &TMainForm::StringGrid1DblClick);
    connect(static_cast<GridHeader*>(columns), &GridHeader::headerDoubleClicked, this,
            &TMainForm::StringGrid1DblClick);

    StringGrid1->viewport()->installEventFilter(this);
}

// Undo and Redo head the Edit menu.
void TMainForm::createUndoActions() {
    FHistory = new UndoHistory(FWorkspace, *FModel, *StringGrid1, this);
    QAction* first = Edit1->actions().value(0);
    Edit1->insertActions(first, {FHistory->undoAction(), FHistory->redoAction()});
    Edit1->insertSeparator(first);
    connect(FHistory, &UndoHistory::modifiedChanged, this, &QWidget::setWindowModified);
}

// The bar sits under the grid and takes no room while it is closed.
void TMainForm::setupFindBar() {
    FindBar1 = new FindBar(FWorkspace, *FModel, *StringGrid1, FCodec, this);
    FindBar1->setObjectName(QStringLiteral("FindBar1"));
    connect(FindBar1, &FindBar::closed, StringGrid1, [this] { StringGrid1->setFocus(); });

    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(StringGrid1, 1);
    layout->addWidget(FindBar1);
    setCentralWidget(client);
}

// The hints keep the status bar's left side; the progress has its right.
void TMainForm::setupStatusBar() {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);
    Progress1 = new QLabel(StatusBar1);
    Progress1->setObjectName(QStringLiteral("Progress1"));
    // The figures give way when the window is narrowed, rather than set a
    // least width of their own.
    Progress1->setMinimumWidth(1);
    StatusBar1->addPermanentWidget(FEncodings->statusLabel());
    StatusBar1->addPermanentWidget(Progress1);
    ReferenceState1 = new QLabel(StatusBar1);
    ReferenceState1->setObjectName(QStringLiteral("ReferenceState1"));
    StatusBar1->addWidget(ReferenceState1);
    CheckStatus1 = new CheckStatus(FWorkspace, FCodec, StatusBar1);
    CheckStatus1->setObjectName(QStringLiteral("CheckStatus1"));
    // A label's text is its name: a screen reader reads what it says, and
    // the description says what it is.
    CheckStatus1->setAccessibleDescription(tr("What the current translation's checks found"));
    Progress1->setAccessibleDescription(tr("How far the language is"));
    ReferenceState1->setAccessibleDescription(tr("Whether the folder has English.txt"));
    CheckStatus1->followResets(*FModel);
    StatusBar1->addWidget(CheckStatus1, 1);
    auto showCurrent = [this] { CheckStatus1->showEntry(StringGrid1->currentRow()); };
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentChanged, CheckStatus1, showCurrent);
    connect(FModel, &QAbstractItemModel::dataChanged, CheckStatus1, showCurrent);
    connect(FModel, &QAbstractItemModel::modelReset, CheckStatus1, showCurrent);
    connect(FModel, &TranslationModel::editRefused, StatusBar1,
            [this](const QString& why) { StatusBar1->showMessage(why, 10000); });
    connect(FModel, &TranslationModel::tableReplaced, this, &TMainForm::showTable);
    connect(FModel, &TranslationModel::cellEdited, this, &TMainForm::showProgress);
    connect(FModel, &TranslationModel::statesChanged, this, &TMainForm::showProgress);
    // Mark as Up to Date follows what is selected and what is outdated.
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TMainForm::updateMarkUpToDate);
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TMainForm::updateMarkUpToDate);
    connect(FModel, &TranslationModel::cellEdited, this, &TMainForm::updateMarkUpToDate);
    connect(FModel, &TranslationModel::statesChanged, this, &TMainForm::updateMarkUpToDate);
    connect(FModel, &QAbstractItemModel::modelReset, this, &TMainForm::updateMarkUpToDate);
}

// The recovery journal of unsaved edits, the watch on the folder, and the
// bar above the grid that tells of a file changed under unsaved edits.
void TMainForm::setupSafetyNet() {
    FRecovery = new RecoveryKeeper(FWorkspace, *FModel, FMessages, FCodec, data::RecoveryJournal::defaultStateFolder(),
                                   this);
    connect(FRecovery, &RecoveryKeeper::status, StatusBar1, [this](const QString& text) { StatusBar1->showMessage(text); });
    FWatcher = new FolderWatcher(FWorkspace, *FModel, this);
    connect(FWatcher, &FolderWatcher::languagesChanged, this, &TMainForm::BuildLanguageMenu);
    connect(FWatcher, &FolderWatcher::filesChanged, this, &TMainForm::filesChangedOnDisk);
    FChangedBar = new ChangedOnDiskBar(*FModel, this);
    FChangedBar->setObjectName(QStringLiteral("ChangedOnDiskBar1"));
    connect(FChangedBar, &ChangedOnDiskBar::reloadClicked, this, &TMainForm::ChangedOnDiskReloadClick);
    connect(FChangedBar, &ChangedOnDiskBar::mergeClicked, this, &TMainForm::ChangedOnDiskMergeClick);
    static_cast<QVBoxLayout*>(centralWidget()->layout())->insertWidget(0, FChangedBar);
}

// The pane follows the current row and every change of the table; Enter or
// Escape in its editor gives the keys back to the grid.
void TMainForm::setupDetailsPane() {
    DetailsPane1 = new DetailsPane(FWorkspace, *FModel, FCodec, this);
    DetailsPane1->setObjectName(QStringLiteral("DetailsPane1"));
    DetailsPane1->setTakeActions(TakeMine1, TakeTheirs1);
    FDetailsDock = new QDockWidget(tr("Details"), this);
    FDetailsDock->setObjectName(QStringLiteral("DetailsDock1"));
    FDetailsDock->setFeatures(QDockWidget::DockWidgetClosable);
    FDetailsDock->setWidget(DetailsPane1);
    addDockWidget(Qt::BottomDockWidgetArea, FDetailsDock);
    auto showCurrent = [this] { DetailsPane1->showEntry(StringGrid1->currentRow()); };
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentChanged, DetailsPane1, showCurrent);
    // A change of many rows at once reads the current one only.
    connect(FModel, &QAbstractItemModel::dataChanged, DetailsPane1,
            [this, showCurrent](const QModelIndex& first, const QModelIndex& last) {
                const int row = StringGrid1->currentIndex().row();
                if (row >= first.row() && row <= last.row()) showCurrent();
            });
    connect(FModel, &QAbstractItemModel::modelReset, DetailsPane1, showCurrent);
    connect(DetailsPane1, &DetailsPane::finished, StringGrid1, [this] { StringGrid1->setFocus(); });
    connect(DetailsPane1, &DetailsPane::typingEnded, FHistory, &UndoHistory::endTyping);
}

// The View menu stands between Edit and Languages.
void TMainForm::createViewMenu() {
    View1 = new QMenu(tr("&View"), MainMenu1);
    View1->setObjectName(QStringLiteral("View1"));
    MainMenu1->insertMenu(Languages1->menuAction(), View1);
    Details1 = FDetailsDock->toggleViewAction();
    Details1->setObjectName(QStringLiteral("Details1"));
    Details1->setText(tr("&Details"));
    Details1->setStatusTip(tr("Show or close the pane with the current entry's whole texts"));
    View1->addAction(Details1);
}

// The replace row goes under the find bar, and closes with it.
void TMainForm::setupReplaceBar() {
    ReplaceBar1 = new ReplaceBar(FWorkspace, *FHistory, *StringGrid1, [this] { return FindBar1->text(); }, this);
    ReplaceBar1->setObjectName(QStringLiteral("ReplaceBar1"));
    connect(ReplaceBar1, &ReplaceBar::said, StatusBar1, [this](const QString& text) { StatusBar1->showMessage(text); });
    connect(ReplaceBar1, &ReplaceBar::closeRequested, FindBar1, &FindBar::closeBar);
    connect(FindBar1, &FindBar::closed, ReplaceBar1, &QWidget::hide);
    // Find counts and goes to what Replace would reach while the replace
    // row is open: translations alone, under its options. Ctrl+F alone
    // finds in every column, letter case ignored.
    FindBar1->setMatchOptions([this] {
        return ReplaceBar1->isHidden() ? FindBar::Scope{}
                                       : FindBar::Scope{ReplaceBar1->options(), data::FindIn::Translations};
    });
    connect(ReplaceBar1, &ReplaceBar::optionsChanged, FindBar1, &FindBar::matchOptionsChanged);
    auto* layout = static_cast<QVBoxLayout*>(centralWidget()->layout());
    layout->insertWidget(layout->indexOf(FindBar1) + 1, ReplaceBar1);
    FDelegate->setHighlights([this](const QString& text) { return FindBar1->matchesIn(text); });
    connect(FindBar1, &FindBar::highlightsChanged, StringGrid1->viewport(), qOverload<>(&QWidget::update));
}

// The save notice has a label of its own, so that a message of the status
// bar (a hint, a file changed on disk) is never taken for it, nor it for one.
void TMainForm::setupSaveNotice() {
    SaveState1 = new QLabel(StatusBar1);
    SaveState1->setObjectName(QStringLiteral("SaveState1"));
    SaveState1->setAccessibleDescription(tr("What the last save wrote"));
    StatusBar1->addWidget(SaveState1);
    FSaveStateTimer = new QTimer(this);
    FSaveStateTimer->setSingleShot(true);
    FSaveStateTimer->setInterval(5000);
    connect(FSaveStateTimer, &QTimer::timeout, SaveState1, &QLabel::clear);
}

void TMainForm::setupMemory() {
    FMemory = new WindowMemory(*this, *StringGrid1->horizontalHeader(), *RecentFolders1, this);
    connect(FMemory, &WindowMemory::recentFolderChosen, this, &TMainForm::openRecentFolder);
}

// The suggestions panel goes under the grid and its find bar; the fill
// from identical English texts ends the Edit menu.
void TMainForm::setupSuggestions() {
    Suggestions1 = new SuggestionsPanel(FWorkspace, *FModel, *FHistory, *StringGrid1, this);
    Suggestions1->setObjectName(QStringLiteral("Suggestions1"));
    static_cast<QVBoxLayout*>(centralWidget()->layout())->addWidget(Suggestions1);
    View1->addAction(Suggestions1->toggleAction());
    addActions(Suggestions1->useActions());
    connect(Suggestions1, &SuggestionsPanel::failed, this,
            [this](const QString& text) { FMessages.showError(this, applicationTitle(), text); });
    FillFromIdentical1 = new QAction(tr("F&ill from Identical English Texts"), this);
    FillFromIdentical1->setObjectName(QStringLiteral("FillFromIdentical1"));
    FillFromIdentical1->setStatusTip(
        tr("Give every empty translation the translation of a row with the same English text"));
    connect(FillFromIdentical1, &QAction::triggered, this, &TMainForm::FillFromIdentical1Click);
    Edit1->addSeparator();
    Edit1->addAction(FillFromIdentical1);
}

// Edit > Spelling Language closes the Edit menu. The dictionary follows the
// folder and language of every new table.
void TMainForm::setupSpelling() {
    FSpelling = new SpellChecking(FWorkspace, *FModel, this);
    Edit1->addSeparator();
    Edit1->addMenu(FSpelling->menu());
    new GridSpelling(*FSpelling, *StringGrid1, *FDelegate, *FModel, *FHistory, FWorkspace, this);
    auto* details = DetailsPane1->findChild<QPlainTextEdit*>(QStringLiteral("DetailsTranslation1"));
    new SpellingHighlighter(*FSpelling, [this] { return FModel->shownText(EnglishColumn, StringGrid1->currentRow()); }, details->document());
    connect(FSpelling, &SpellChecking::said, StatusBar1, [this](const QString& text) { StatusBar1->showMessage(text); });
    connect(FSpelling, &SpellChecking::failed, this,
            [this](const QString& text) { FMessages.showError(this, applicationTitle(), text); });
}

// View > Only Entries to Translate follows the Details and Suggestions.
void TMainForm::setupFilter() {
    FFilter = new GridFilter(FWorkspace, *FModel, *StringGrid1, *FindBar1, this);
    OnlyToTranslate1 = FFilter->onlyToTranslateAction();
    View1->addAction(OnlyToTranslate1);
    QMenu* kinds = View1->addMenu(tr("&Kinds to Translate"));
    kinds->setObjectName(QStringLiteral("KindsToTranslate1"));
    kinds->addActions(FFilter->kindActions());
    ReplaceBar1->setRowShown([this](std::size_t row) { return FModel->modelRow(row) >= 0; });
    connect(FFilter, &GridFilter::said, StatusBar1,
            [this](const QString& text) { StatusBar1->showMessage(text, 10000); });
}

// View > Also Show Language follows the Details it shows in. The language
// remembered for the folder shows once English.txt is read; its file is
// watched with the others, and read again when another program writes it.
void TMainForm::setupAlsoShown() {
    FAlsoShown = new AlsoShownMenu(FWorkspace, *FModel, FCodec, this);
    View1->insertMenu(View1->actions().value(View1->actions().indexOf(Details1) + 1), FAlsoShown->menu());
    connect(FAlsoShown, &AlsoShownMenu::shownChanged, this, [this] {
        DetailsPane1->showEntry(StringGrid1->currentRow());
        FWatcher->watchFiles();
    });
    connect(FAlsoShown, &AlsoShownMenu::said, StatusBar1, [this](const QString& text) { StatusBar1->showMessage(text); });
    connect(FWatcher, &FolderWatcher::languagesChanged, FAlsoShown, &AlsoShownMenu::languagesChanged);
    connect(FWatcher, &FolderWatcher::alsoShownChanged, FAlsoShown, &AlsoShownMenu::fileChanged);
}

// View > Interface Language ends the View menu; a choice applies at the
// next start.
void TMainForm::setupInterfaceLanguage() {
    auto* languages = new InterfaceLanguageMenu(this);
    View1->addSeparator();
    View1->addMenu(languages->menu());
    connect(languages, &InterfaceLanguageMenu::said, StatusBar1,
            [this](const QString& text) { StatusBar1->showMessage(text, 10000); });
}

// The header initialisation is FWorkspace's: it starts with "Ident" and
// "English" written.
void TMainForm::FormCreate() {
    StringGrid1->setColumnWidth(EnglishColumn, englishColumnWidth);
    BuildLanguageMenu();
    Reload1Click();
}

// A remembered place is where the user left the window: no centring, and
// no first size.
void TMainForm::restoreMemory() {
    if (FMemory->restore()) FCentred = true;
    const WindowMemory::LastWork last = WindowMemory::lastWork();
    OnlyToTranslate1->setChecked(last.onlyToTranslate);
    Suggestions1->toggleAction()->setChecked(last.suggestionsShown);
}

// Chosen as from the Languages menu, so a journal of unsaved edits left for
// the language is offered, with the window on the screen behind the
// question. A file gone since leaves none chosen, silently.
void TMainForm::chooseStartLanguage() {
    const std::string language = std::exchange(FStartLanguage, {});
    if (language.empty() || FWorkspace.hasLanguage() || FWorkspace.isModified()) return;
    const std::vector<std::string> listed = FWorkspace.languages(data::Workspace::Reference::Listed);
    if (std::find(listed.begin(), listed.end(), language) != listed.end()) LoadLanguage(language);
}

void TMainForm::FormResize() {
    const int w0 = StringGrid1->columnWidth(IdentColumn);
    const int w1 = StringGrid1->columnWidth(EnglishColumn);
    const int cw = StringGrid1->viewport()->width();
    // A section cannot be narrower than nothing.
    StringGrid1->setColumnWidth(TranslationColumn, std::max(0, cw - w0 - w1 - translationColumnMargin));
}

// Without a language nothing is lost: the texts typed so far stay.
void TMainForm::Reload1Click() {
    if (FWorkspace.hasLanguage() && !maybeSave()) return;
    data::ReloadResult result;
    FModel->resetWith([&] { result = FWorkspace.reload(); });
    StringGrid1->selectCellDirectly(FModel->index(0, TranslationColumn));
    if (result.referenceError) showError(*result.referenceError);
    showReferenceUnread();
    showMergeResult(result.merge);
}

void TMainForm::Save1Click() {
    saveLanguageFile();
}

void TMainForm::LoadLanguage(const std::string& name) {
    data::MergeResult result;
    FModel->resetWith([&] { result = FWorkspace.chooseLanguage(name); });
    showMergeResult(result);
    FRecovery->offerRecovery([this](const std::function<void()>& change) { FModel->resetWith(change); });
}

void TMainForm::BuildLanguageMenu() {
    qDeleteAll(Languages1->actions());
    for (const std::string& name : FWorkspace.languages(data::Workspace::Reference::Listed)) {
        auto* item = new QAction(toText(name), this);
        // The caption shows the name through the locale's character set,
        // which cannot show every byte; the item keeps the exact bytes, so
        // choosing it opens (and saves) that very file.
        item->setData(QByteArray::fromStdString(name));
        connect(item, &QAction::triggered, this, [this, item] { LanguageItemClick(item); });
        Languages1->addAction(item);
    }
}

// The texts typed before the first language is chosen go into it.
void TMainForm::LanguageItemClick(QAction* Sender) {
    if (FWorkspace.hasLanguage() && !maybeSave()) return;
    LoadLanguage(Sender->data().toByteArray().toStdString());
}

void TMainForm::StringGrid1SelectCell(int ACol, int ARow, bool& CanSelect) {
    CanSelect = ACol > EnglishColumn;
    if (!CanSelect)
        StringGrid1->selectCellDirectly(
            FModel->index(FModel->modelRow(static_cast<std::size_t>(ARow)), TranslationColumn));
}

void TMainForm::StringGrid1DrawCell(GridCanvas& Canvas, int, int, const QRect& Rect) {
    FDelegate->drawCell(Canvas, Rect);
}

void TMainForm::StringGrid1DblClick() {
    StringGrid1->edit(StringGrid1->currentIndex());
}

// The question about unsaved edits comes before the folder is chosen; then
// the window starts over in the new folder as it did at start-up.
void TMainForm::OpenFolder1Click() {
    if (!maybeSave()) return;
    const QString chosen = FMessages.chooseFolder(this, tr("Open Folder"),
                                                  QFile::decodeName(FWorkspace.folder().c_str()));
    if (!chosen.isEmpty()) enterFolder(chosen);
}

void TMainForm::openRecentFolder(const QString& folder) {
    if (maybeSave()) enterFolder(folder);
}

void TMainForm::enterFolder(const QString& chosen) {
    const FolderChange entered = findWorkingFolder(QFile::encodeName(chosen).toStdString());
    if (entered.error) {
        showError(tr("Cannot work in the folder \"%1\": %2")
                      .arg(QFile::decodeName(entered.folder.c_str()), toText(entered.error.message())));
        return;
    }
    FModel->resetWith([&] { FWorkspace.enterFolder(entered.folder); });
    FMemory->folderOpened(FWorkspace.folder());
    BuildLanguageMenu();
    Reload1Click();
}

void TMainForm::Find1Click() {
    ReplaceBar1->hide();
    FindBar1->open();
}

// With a text to look for already, the replacement is what is typed next.
void TMainForm::Replace1Click() {
    ReplaceBar1->show();  // first, so that find counts under its options
    FindBar1->open();
    if (!FindBar1->text().isEmpty()) ReplaceBar1->open();
}

// As a choice from the Languages menu, after the file is made: texts typed
// before any language go into the new one.
void TMainForm::NewLanguage1Click() {
    if (FWorkspace.hasLanguage() && !maybeSave()) return;
    const QString name = FMessages.askName(this, tr("New Language"), tr("Name of the new language:"));
    if (name.isNull()) return;
    const std::string language = QFile::encodeName(name).toStdString();
    const data::NewLanguageResult made = data::createLanguageFile(FWorkspace.folder(), language);
    if (const auto* refusal = std::get_if<data::LanguageNameRefusal>(&made)) return showError(data::describe(*refusal, language));
    if (const auto* error = std::get_if<data::FileError>(&made)) return showError(*error);
    BuildLanguageMenu();
    LoadLanguage(language);
}

void TMainForm::FindNext1Click() {
    FindBar1->findNext();
}

void TMainForm::FindPrevious1Click() {
    FindBar1->findPrevious();
}

// While a filter is on, only the rows shown are visited. Outdated entries
// and those a merge left in conflict are visited too.
void TMainForm::NextToTranslate1Click() {
    const data::TranslationTable& table = FWorkspace.table();
    const std::size_t row = StringGrid1->currentRow();
    const std::vector<std::size_t>* shown = FModel->isFiltered() ? &FModel->shownRows() : nullptr;
    goToTranslate(nearerConflict(
        shown ? data::nextToTranslate(table, *shown, row, FWorkspace.acceptances(), FWorkspace.outdated())
              : data::nextToTranslate(table, row, FWorkspace.acceptances(), FWorkspace.outdated()),
        FWorkspace.conflicts(), shown, row, table.rowCount(), true));
}

void TMainForm::PreviousToTranslate1Click() {
    const data::TranslationTable& table = FWorkspace.table();
    const std::size_t row = StringGrid1->currentRow();
    const std::vector<std::size_t>* shown = FModel->isFiltered() ? &FModel->shownRows() : nullptr;
    goToTranslate(nearerConflict(
        shown ? data::previousToTranslate(table, *shown, row, FWorkspace.acceptances(), FWorkspace.outdated())
              : data::previousToTranslate(table, row, FWorkspace.acceptances(), FWorkspace.outdated()),
        FWorkspace.conflicts(), shown, row, table.rowCount(), false));
}

void TMainForm::CopyFromEnglish1Click() {
    const QModelIndex current = StringGrid1->currentIndex();
    if (!current.isValid()) return;
    StringGrid1->scrollTo(current);
    FModel->copyEnglishText(current.row());
}

// Only unchanged entries and ones failing a check can be accepted; when
// none of those is selected the status bar says why nothing happened.
void TMainForm::AcceptAsIs1Click() {
    if (FModel->acceptAsIs(selectedTableRows(*StringGrid1)) != 0) {
        FHistory->markUnsaved();
        FRecovery->edited();
        showProgress();
    } else
        StatusBar1->showMessage(tr("Only unchanged entries and ones that fail a check can be accepted"), 4000);
}

// One undoable step; the history's clean state decides the unsaved edits,
// and the model's word of the marked rows repaints them, updates the
// figures and has the journal written.
void TMainForm::MarkUpToDate1Click() {
    (void)FHistory->markUpToDate(selectedOutdatedRows(*StringGrid1, FWorkspace.outdated()));
}

// One undoable step each, unsaved until the next save, which writes the
// record without the conflict.
void TMainForm::TakeMine1Click() {
    if (!FHistory->takeSide(StringGrid1->currentRow(), data::Resolution::Mine))
        StatusBar1->showMessage(tr("The current entry has no merge conflict"), 4000);
}

void TMainForm::TakeTheirs1Click() {
    if (!FHistory->takeSide(StringGrid1->currentRow(), data::Resolution::Theirs))
        StatusBar1->showMessage(tr("The current entry has no merge conflict"), 4000);
}

// Mark as Up to Date follows the selection; Take Mine and Take Theirs the
// current entry.
void TMainForm::updateMarkUpToDate() {
    const bool conflicted = FWorkspace.hasLanguage() && FWorkspace.conflict(StringGrid1->currentRow()) != nullptr;
    TakeMine1->setEnabled(conflicted);
    TakeTheirs1->setEnabled(conflicted);
    MarkUpToDate1->setEnabled(FWorkspace.hasLanguage() &&
                              !selectedOutdatedRows(*StringGrid1, FWorkspace.outdated()).empty());
}

// The same bytes read anew: edits are saved or dropped first, as for
// another language.
void TMainForm::Encoding1Click(const QString& encoding) {
    if (!maybeSave()) {
        FEncodings->update();  // the check mark goes back
        return;
    }
    FEncodings->rememberForLanguage(encoding.toStdString());
    data::MergeResult result;
    FModel->resetWith([&] { result = FWorkspace.reinterpretLanguage(); });
    showMergeResult(result);
}

// An edit of every translation: saved, it writes the file in UTF-8.
void TMainForm::ConvertToUtf81Click() {
    data::ConversionResult result;
    const std::string old = FWorkspace.languageFile().encoding.name();
    FModel->resetWith([&] { result = FWorkspace.convertLanguage(platform::TextCodec::forEncoding("UTF-8")); });
    if (FWorkspace.isConverted()) FRecovery->edited();
    if (result.keptRows.empty()) return;
    QStringList rows;
    for (const std::size_t row : result.keptRows)
        rows << FModel->text(IdentColumn, row);
    FMessages.showReport(this, applicationTitle(),
                         tr("These lines are not valid %1 and will be saved byte for byte:\r\n%2")
                             .arg(QString::fromStdString(old), rows.join(QStringLiteral("\r\n"))));
}

// One undoable step, however many entries it fills.
void TMainForm::FillFromIdentical1Click() {
    std::vector<UndoHistory::CellText> texts;
    for (data::FilledTranslation& fill : data::fillFromIdenticalEnglish(FWorkspace.table()))
        texts.push_back({fill.row, std::move(fill.translation)});
    FHistory->apply(tr("Fill from Identical English Texts"), texts);
    StatusBar1->showMessage(texts.size() == 1
                                ? tr("Filled 1 entry from identical English texts.")
                                : tr("Filled %1 entries from identical English texts.").arg(texts.size()),
                            10000);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!maybeSave()) return event->ignore();
    FMemory->remember({FWorkspace.folder(), FLanguage, OnlyToTranslate1->isChecked(),
                       Suggestions1->toggleAction()->isChecked()});
    event->accept();
}

// Centred once, when the window first shows and its frame is known. The
// start's language waits for the event loop: the window is on the screen by
// then.
void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!FShown && !FStartLanguage.empty()) QTimer::singleShot(0, this, &TMainForm::chooseStartLanguage);
    FShown = true;
    if (FCentred) return;
    FCentred = true;
    fitFirstSize();
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}

// At 631x496 the details pane and the suggestions leave the grid about ten
// rows, too few to see where one is in a file. The first start keeps its
// width and grows as tall as twenty rows need, as far as the screen allows;
// the panes are laid out by now, so the grid's height is what they leave.
// On a screen smaller than that (a large scale factor makes a screen of
// 1024 pixels one of 512) the window shrinks to fit, so that it is seen whole.
void TMainForm::fitFirstSize() {
    const int missing = firstRowsShown * StringGrid1->verticalHeader()->defaultSectionSize() -
                        StringGrid1->viewport()->height();
    const QRect area = screen()->availableGeometry();
    const int tallest = area.height() - (frameGeometry().height() - height());
    const int widest = area.width() - (frameGeometry().width() - width());
    resize(std::min(width(), widest), std::min(height() + std::max(missing, 0), tallest));
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

// The grid's client area has its final width only once the scroll bars have
// settled, which can come after the window's own resize.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == StringGrid1->viewport() && event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size().width() != resize->oldSize().width()) FormResize();
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TMainForm::maybeSave() {
    if (!FWorkspace.isModified()) return true;
    if (FLanguage.empty()) return maybeDiscardTyped();
    const QString question =
        tr("Save changes to %1?").arg(toText(data::languageFileName(FLanguage)));
    switch (FMessages.askSaveChanges(this, applicationTitle(), question)) {
    case SaveAnswer::Save: return saveLanguageFile();
    case SaveAnswer::Discard: FRecovery->editsEnded(); return true;
    case SaveAnswer::Cancel: return false;
    }
    return false;
}

bool TMainForm::maybeDiscardTyped() {
    return FMessages.askDiscard(this, applicationTitle(),
                                tr("Discard the translations typed before choosing a language?"));
}

// "Custom.txt is not valid UTF-8: choose its encoding in Files > Encoding",
// until the file is read in an encoding it is valid in.
void TMainForm::showInvalidEncoding() {
    const QString advice = encodingAdvice();
    const data::FileEncoding& encoding = FWorkspace.languageFile().encoding;
    if (FLanguage.empty() || encoding.valid) {
        if (StatusBar1->currentMessage().endsWith(advice)) StatusBar1->clearMessage();
        return;
    }
    StatusBar1->showMessage(tr("%1 is not valid %2")
                                .arg(toText(data::languageFileName(FLanguage)), QString::fromStdString(encoding.name())) +
                            advice);
}

bool TMainForm::saveLanguageFile() {
    if (FWorkspace.mixesEncodings()) {
        const QString name = toText(data::languageFileName(FLanguage));
        const QString encoding = QString::fromStdString(FWorkspace.languageFile().encoding.name());
        const QString question =
            tr("%1 is not valid %2, so its other lines are likely in another encoding. Save the texts "
                           "typed here in %2 among them? (Files > Encoding reads the file in another encoding.)")
                .arg(name, encoding);
        if (!FMessages.confirm(this, applicationTitle(), question, tr("Save in %1").arg(encoding)))
            return false;
    }
    auto error = FWorkspace.save();
    if (error && error->kind == data::FileError::Kind::ChangedOnDisk) {
        const QString question =
            tr("%1 was changed by another program after it was loaded. Merge its changes with yours, "
               "or overwrite it?")
                .arg(toText(data::languageFileName(FLanguage)));
        switch (FMessages.askChangedOnDisk(this, applicationTitle(), question)) {
        case ChangedAnswer::Merge:
            if (!mergeWithDisk()) return false;
            error = FWorkspace.save();
            break;
        case ChangedAnswer::Overwrite:
            error = FWorkspace.save(data::Workspace::Overwrite::Always);
            break;
        case ChangedAnswer::Cancel:
            return false;
        }
    }
    else if (error && error->kind == data::FileError::Kind::FileGone) {
        const QString question =
            tr("%1 was deleted, renamed or moved after it was loaded. Save it again as %2?")
                .arg(toText(data::languageFileName(FLanguage)), QFile::decodeName(error->path.c_str()));
        if (!FMessages.confirm(this, applicationTitle(), question, tr("Save"))) return false;
        error = FWorkspace.save(data::Workspace::Overwrite::Always);
    }
    if (error) {
        showError(*error);
        return false;
    }
    FHistory->markSaved();
    FEncodings->saved();
    FRecovery->editsEnded();
    FChangedBar->hide();
    DetailsPane1->refreshHistory();
    const std::size_t entries = FWorkspace.table().rowCount() - data::firstEntryRow;
    SaveState1->setText(tr("Saved %1 (%2 %3)")
                            .arg(toText(data::languageFileName(FLanguage)), figure(entries),
                                 entries == 1 ? tr("entry") : tr("entries")));
    FSaveStateTimer->start();
    return true;
}

// The rest of a new table is each piece's own: the grid keeps the current
// row by its place in the table, the undo history starts anew, the find bar
// looks again, the filter chooses its rows, and so on.
void TMainForm::showTable() {
    ReferenceState1->setText(FWorkspace.referenceFound() ? QString()
                                                         : tr("English.txt is missing from the folder"));
    updateLanguageActions();
    showProgress();
}

// Every dropped line, each followed by CR LF, as the report always read;
// then the lines a later line replaced and those after a NUL, which the
// next save leaves out too.
void TMainForm::showMergeResult(const data::MergeResult& result) {
    if (result.error) showError(*result.error);
    showInvalidEncoding();
    showRecordError(result);
    const QString report = linesNotKept(result);
    if (!result.dottedI.empty())
        StatusBar1->showMessage(tr("%1 dropped lines differ from an entry only in a dotted or dotless i, "
                                               "which the %2 locale tells apart")
                                    .arg(result.dottedI.size())
                                    .arg(QString::fromStdString(result.dottedILocale)));
    if (!report.isEmpty()) FMessages.showReport(this, applicationTitle(), report);
}

// Said once as the language loads: a record that cannot be read fails
// nothing, and the next save writes it anew. The advice on a file not valid
// in its encoding, said just before, stays after it.
void TMainForm::showRecordError(const data::MergeResult& result) {
    if (!result.recordError) return;
    const QString said = toText(data::describe(*result.recordError));
    const QString before = StatusBar1->currentMessage();
    StatusBar1->showMessage(before.endsWith(encodingAdvice()) ? said + u' ' + before : said);
}

QString TMainForm::linesNotKept(const data::MergeResult& result) const {
    const platform::TextCodec& codec = FWorkspace.languageFile().encoding.textCodec();
    const QString crlf = QStringLiteral("\r\n");
    QString report;
    if (!result.unmatched.empty()) {
        report = tr("Some values were not found in original english file and were deleted:\r\n");
        for (const std::string& line : result.unmatched) report += toQString(codec, line) + crlf;
    }
    if (!result.dottedI.empty())
        report += tr("%1 of these lines differ from an entry only in a dotted or dotless i, which the %2 "
                                 "locale tells apart.\r\n")
                      .arg(result.dottedI.size())
                      .arg(QString::fromStdString(result.dottedILocale));
    if (!result.repeated.empty()) {
        report += tr("These lines name an entry that a line before them named; the earlier texts were "
                                 "replaced:\r\n");
        for (const data::RepeatedLine& one : result.repeated)
            report += toQString(codec, one.line) + tr(" (replaced: ") + toQString(codec, one.replaced) +
                      u')' + crlf;
    }
    if (!result.unread.empty()) {
        report += tr("A NUL byte on line %1 ends the text of %2; these lines after it were not read "
                                 "and are left out of the next save:\r\n")
                      .arg(result.unread.nulLine)
                      .arg(toText(data::languageFileName(FLanguage)));
        for (const data::NumberedLine& line : result.unread.lines) report += toQString(codec, line.text) + crlf;
    }
    return report;
}

// English.txt's entries after a NUL are in no row: the lines of a language
// file that name them are among the dropped ones.
void TMainForm::showReferenceUnread() {
    const data::UnreadLines& unread = FWorkspace.referenceUnread();
    if (unread.empty()) return;
    QString report = tr("A NUL byte on line %1 ends the text of English.txt; these lines after it were "
                                    "not read:\r\n")
                         .arg(unread.nulLine);
    for (const data::NumberedLine& line : unread.lines)
        report += toQString(FWorkspace.reference().encoding.textCodec(), line.text) + QStringLiteral("\r\n");
    FMessages.showReport(this, applicationTitle(), report);
}

void TMainForm::showError(const data::FileError& error) {
    showError(data::describe(error));
}

// The message as the error box shows it: with a period after it unless it
// ends in one (or in a character that sorts below it). The texts come from
// the system (strerror's "Permission denied") and from the program, and not
// all of them end as a sentence: the box makes each one a sentence, as the
// application's default error handler always did.
void TMainForm::showError(std::string_view message) {
    showError(toText(message));
}

void TMainForm::showError(QString text) {
    if (!text.isEmpty() && text.back().unicode() > u'.') text += u'.';
    FMessages.showError(this, applicationTitle(), text);
}

void TMainForm::updateLanguageActions() {
    // Without a language, saving would write a file named ".txt", and no
    // translation is marked as one to work on.
    const bool chosen = !FLanguage.empty();
    Save1->setEnabled(chosen);
    NextToTranslate1->setEnabled(chosen);
    PreviousToTranslate1->setEnabled(chosen);
    AcceptAsIs1->setEnabled(chosen);
    // The empty column says what fills it.
    static_cast<GridHeader*>(StringGrid1->horizontalHeader())
        ->setPlaceholder(TranslationColumn,
                         chosen ? QString() : tr("Choose a language in the Languages menu"));
}

QString TMainForm::toText(std::string_view bytes) const {
    return toQString(FCodec, bytes);
}

// When nothing is left, the current cell stays and the progress says so
// until the next edit.
void TMainForm::goToTranslate(std::optional<std::size_t> row) {
    if (row) StringGrid1->goToRow(*row);
    else Progress1->setText(tr("Nothing left to translate"));
}

void TMainForm::showProgress() {
    Progress1->setText(FLanguage.empty() ? QString() : progressText(FWorkspace.statistics()));
    // Every edit shows in the figures; the caption follows them too.
    setWindowModified(FWorkspace.isModified());
}

// Without unsaved edits nothing can be lost: the files are read again at
// once. With them, the bar lets the user choose.
void TMainForm::filesChangedOnDisk(const QStringList& names) {
    const QString joined = names.join(tr(" and "));
    const QString what = names.size() == 1 ? tr("%1 was changed by another program").arg(joined)
                                           : tr("%1 were changed by another program").arg(joined);
    if (FWorkspace.isModified()) {
        FReferenceChanged = names.contains(toText(data::referenceFileName));
        const bool languageChanged =
            !FLanguage.empty() && names.contains(toText(data::languageFileName(FLanguage)));
        FChangedBar->showMessage(what + u'.', languageChanged);
        return;
    }
    reloadFromDisk();
    StatusBar1->showMessage(what + tr(" and reloaded."));
}

// As Reload, but the current cell stays where it is.
void TMainForm::reloadFromDisk() {
    data::ReloadResult result;
    FModel->resetWith([&] { result = FWorkspace.reload(); });
    if (result.referenceError) showError(*result.referenceError);
    showReferenceUnread();
    showMergeResult(result.merge);
}

// Merge keeps both sides: what another program changed in entries not edited
// here comes in, and entries both changed are left in conflict, with this
// window's text in the cell and the other in the details pane. English.txt
// is not merged: when it changed too, the bar stays for it.
void TMainForm::ChangedOnDiskMergeClick() {
    if (!mergeWithDisk()) return;
    FChangedBar->hide();
    if (FReferenceChanged)
        FChangedBar->showMessage(tr("%1 was changed by another program").arg(toText(data::referenceFileName)) + u'.');
}

bool TMainForm::mergeWithDisk() {
    const QString name = toText(data::languageFileName(FLanguage));
    const data::DiskMerge merge = FWorkspace.mergeWithDisk();
    using Outcome = data::DiskMerge::Outcome;
    switch (merge.outcome) {
    case Outcome::Merged:
        break;
    case Outcome::Gone:
        showError(tr("%1 was deleted, renamed or moved; nothing was merged.").arg(name));
        return false;
    case Outcome::Unreadable:
        showError(*merge.error);
        return false;
    case Outcome::NotMergeable:
        showError(merge.line == 0
                            ? tr("%1 cannot be merged, as the text last read from it is not in the format; "
                                 "nothing was merged.")
                                  .arg(name)
                            : tr("%1 cannot be merged: line %2 is not in the format (a merge conflict, or "
                                 "no text); nothing was merged.")
                                  .arg(name, figure(merge.line)));
        return false;
    case Outcome::OtherEncoding:
        showError(tr("%1 is now in %2, not %3; nothing was merged. Reload reads it as it is.")
                            .arg(name, QString::fromStdString(merge.encoding),
                                 QString::fromStdString(FWorkspace.languageFile().encoding.name())));
        return false;
    case Outcome::Converted:
        showError(tr("The translations were converted to another encoding since %1 was read; nothing "
                           "was merged. Reload reads the file, Save overwrites it.")
                            .arg(name));
        return false;
    }
    FHistory->applyMerge(tr("Merge with %1").arg(name), merge);
    // The edits are now made on the file another program wrote.
    FRecovery->writeNow();
    showProgress();
    StatusBar1->showMessage(merge.conflicts.empty()
                                ? tr("Merged the changes another program made to %1 (%2 taken).")
                                      .arg(name, figure(merge.taken.size()))
                                : tr("Merged the changes another program made to %1 (%2 taken, %3 in conflict: "
                                     "choose Take Mine or Take Theirs).")
                                      .arg(name, figure(merge.taken.size()), figure(merge.conflicts.size())));
    return true;
}

void TMainForm::ChangedOnDiskReloadClick() {
    // Reload reads both files, whichever of them changed.
    std::string files(data::referenceFileName);
    if (!FLanguage.empty()) files += " and " + data::languageFileName(FLanguage);
    const QString question = tr("Discard the unsaved edits and read %1 again?").arg(toText(files));
    if (!FMessages.confirm(this, applicationTitle(), question, tr("Reload"))) return;
    FRecovery->editsEnded();
    reloadFromDisk();
}

}  // namespace torvel::ui
