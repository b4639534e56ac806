// Spell checking in the grid: the red wavy line under the misspelt words
// of the translation cells being painted (never of rows out of sight), the
// same in the cell's editor as the user types, and a right click on a
// misspelt word of a translation cell offering the dictionary's
// suggestions, Add to Dictionary and Ignore. A suggestion chosen in a cell
// is one undoable change.
#pragma once

#include <QObject>
#include <QPoint>

namespace torvel::data { class Workspace; }

namespace torvel::ui {

class GridDelegate;
class SpellChecking;
class TranslationGrid;
class TranslationModel;
class UndoHistory;

class GridSpelling : public QObject {
    Q_OBJECT
public:
    GridSpelling(SpellChecking& spelling, TranslationGrid& grid, GridDelegate& delegate, TranslationModel& model,
                 UndoHistory& history, data::Workspace& workspace, QObject* parent = nullptr);

    // The menu for a right click at `position` of the grid's viewport; none
    // where there is no misspelt word.
    void showWordMenu(const QPoint& position);

private:
    QString english(int modelRow) const;
    void replace(int modelRow, int offset, int length, const QString& replacement);

    SpellChecking& spelling_;
    TranslationGrid& grid_;
    TranslationModel& model_;
    UndoHistory& history_;
    data::Workspace& workspace_;
};

}  // namespace torvel::ui
