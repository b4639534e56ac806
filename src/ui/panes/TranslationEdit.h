// The details pane's editor of a translation: several lines on screen, one
// line of text. Every change is reported at once, as the cell's editor
// writes every key; Enter and Escape end the edit instead of breaking the
// line, and a line break that is pasted or dropped becomes a space (CR LF
// one space), so the text stays one entry line.
#pragma once

#include "ui/grid/TranslationModel.h"
#include "ui/panes/VisibleSpaceEdit.h"

namespace torvel::ui {

class TranslationEdit : public VisibleSpaceEdit {
    Q_OBJECT
public:
    explicit TranslationEdit(QWidget* parent = nullptr);

    // Shows a text without reporting it as an edit.
    void showTranslation(const QString& text);
    // Gives up a change that was refused: the text becomes `kept` again,
    // and the cursor goes back to where the change began.
    void takeBack(const QString& kept);

signals:
    // The user changed the text, by typing (any key, the editor's own undo
    // included) or by a paste or a drop.
    void edited(const QString& text, EditKind kind);
    // Enter or Escape: the text is written already; the user is done.
    void finished();
    // The editor lost the keyboard focus: what is typed next is a new change.
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void reportChange();

    bool showing_ = false;
    EditKind kind_ = EditKind::Typing;
};

}  // namespace torvel::ui
