// The replace row under the find bar (Ctrl+H): the find bar's text is
// replaced in the translations only, by Replace (every match in the current
// entry, then on to the next entry that holds one) or Replace All (one
// undoable change, however many entries it touches). Match Case and Whole
// Words narrow what is replaced. While the grid hides rows, both work on the
// rows it shows. The planning is the data layer's; the changes go through
// the undo history, and the grid goes to the next entry.
#pragma once

#include "data/find/Replace.h"

#include <QWidget>

#include <cstddef>
#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;

namespace torvel::data { class Workspace; }
namespace torvel::platform { class TextCodec; }

namespace torvel::ui {

class TranslationGrid;
class UndoHistory;

class ReplaceBar : public QWidget {
    Q_OBJECT
public:
    using FindText = std::function<QString()>;
    // Whether the owner's grid shows a table row.
    using RowShown = std::function<bool(std::size_t)>;

    // Replaces from the current row of `grid`.
    ReplaceBar(const data::Workspace& workspace, UndoHistory& history, TranslationGrid& grid, FindText findText,
               QWidget* parent = nullptr);

    // Shows the row with the replacement selected for typing over.
    void open();
    void replace();
    void replaceAll();
    // Replaces only in the rows the grid shows; in all by default.
    void setRowShown(RowShown shown) { rowShown_ = std::move(shown); }
    // Match Case and Whole Words as they are ticked.
    data::MatchOptions options() const;

signals:
    // What a replace did, for the status bar.
    void said(const QString& message);
    // Esc in the replacement.
    void closeRequested();
    // Match Case or Whole Words was ticked or cleared.
    void optionsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    data::TextPattern pattern() const;
    std::u16string replacement() const;
    // False, with the reason said, when the plan cannot be made.
    bool usable(const data::ReplacePlan& plan);
    std::optional<std::size_t> nextShownMatch(std::size_t row, const data::TextPattern& looked) const;
    void keepShownRows(data::ReplacePlan& plan) const;

    const data::Workspace& workspace_;  // not owned
    UndoHistory& history_;
    TranslationGrid& grid_;
    FindText findText_;
    RowShown rowShown_;
    QLineEdit* text_ = nullptr;
    QCheckBox* matchCase_ = nullptr;
    QCheckBox* wholeWords_ = nullptr;
};

}  // namespace torvel::ui
