// What the grid shows: every row, or only the entries still to translate
// (View > Only Entries to Translate), or only the find bar's matches (its
// Only Matches toggle), or the rows both filters let through. The rows are
// chosen when a filter is applied (turned on or off, the table reloaded or
// replaced, the find text changed) and stay as chosen while the user
// edits, so a row that stops needing work does not vanish under the cursor.
// Which kinds of work the filter shows (missing, unchanged, failing a check,
// outdated) is the user's choice, remembered across runs.
#pragma once

#include <QObject>

#include "data/progress/RowsToTranslate.h"

#include <QList>

#include <cstddef>

class QAction;

namespace torvel::data { class Workspace; }

namespace torvel::ui {

class FindBar;
class TranslationGrid;
class TranslationModel;

class GridFilter : public QObject {
    Q_OBJECT
public:
    GridFilter(const data::Workspace& workspace, TranslationModel& model, TranslationGrid& grid, FindBar& findBar,
               QObject* parent = nullptr);

    // View > Only Entries to Translate, a check mark.
    QAction* onlyToTranslateAction() const { return onlyToTranslate_; }
    // The kinds it shows, check marks for a submenu: Missing, Unchanged,
    // Failing a Check, Outdated.
    QList<QAction*> kindActions() const { return {missing_, unchanged_, failing_, outdated_}; }

    // Chooses the rows to show again, keeping the current row when it is
    // still shown, else going to the nearest shown row; a grid with no row
    // left says so. Done on every new table of the model by itself.
    void apply();

signals:
    // A plain sentence for the status bar.
    void said(const QString& text);

private:
    bool onlyToTranslate() const;
    QAction* kindAction(const QString& caption, const char* name, const QString& key, bool checked);
    data::WorkKinds kinds() const;
    void kindsChosen();

    const data::Workspace& workspace_;  // not owned
    TranslationModel& model_;
    TranslationGrid& grid_;
    FindBar& findBar_;
    QAction* onlyToTranslate_ = nullptr;
    QAction* missing_ = nullptr;
    QAction* unchanged_ = nullptr;
    QAction* failing_ = nullptr;
    QAction* outdated_ = nullptr;
};

}  // namespace torvel::ui
