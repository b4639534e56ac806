// TMainForm, the one window of the editor.
//
// How data flows: FTable (the data layer's translation table) is the only
// store of texts. StringGrid1 shows it through TranslationModel, which
// decodes the cells the view paints and writes the translations the user
// types back into FTable at once. Reload, a language choice and Save call the
// data layer's operations on FTable and the working folder (the process's
// current folder); a reload or a merge resets the model, and what an
// operation hands back (dropped lines, errors) goes to the user through
// Messages. FLanguage is the current language; FChanged says whether the
// user has edited a translation since it was last loaded or saved.
#pragma once

#include "ui/Messages.h"

#include "data/TranslationTable.h"

#include <QMainWindow>

#include <functional>
#include <string>
#include <string_view>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QStatusBar;

namespace torvel::data { struct MergeResult; }
namespace torvel::platform { class IdentifierCollator; class TextCodec; }

namespace torvel::ui {

struct GridCanvas;
class GridDelegate;
class TranslationGrid;
class TranslationModel;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up in the working folder; every message goes to `messages`.
    explicit TMainForm(Messages& messages, QWidget* parent = nullptr);
    ~TMainForm() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    void createMenus();
    void setupGrid();

    void FormCreate();
    void FormResize();
    void Reload1Click();
    void Save1Click();
    void LoadLanguage(const std::string& name);
    void BuildLanguageMenu();
    void LanguageItemClick(QAction* Sender);
    void StringGrid1SelectCell(int ACol, int ARow, bool& CanSelect);
    void StringGrid1DrawCell(GridCanvas& Canvas, int ACol, int ARow, const QRect& Rect);
    void StringGrid1DblClick();

    // Asks about unsaved edits; false when the user cancels or saving fails.
    bool maybeSave();
    bool saveLanguageFile();
    // A reload or merge, keeping the current row that a model reset loses.
    void changeTable(const std::function<void()>& change);
    void showMergeResult(const data::MergeResult& result);
    void showError(std::string_view message);
    void updateSaveAction();
    QString toText(std::string_view bytes) const;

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
    std::string FLanguage;

    data::TranslationTable FTable;
    TranslationModel* FModel = nullptr;
    GridDelegate* FDelegate = nullptr;
    Messages& FMessages;
    const platform::TextCodec& FCodec;
    const platform::IdentifierCollator& FCollator;
    bool FChanged = false;
    bool FCentred = false;
};

}  // namespace torvel::ui
