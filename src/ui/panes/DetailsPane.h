// The details pane under the grid: the current entry whole, for texts too
// long for a cell. It shows the identifier, the English text (read-only,
// selectable), the translation in an editor of several lines, and the
// failed checks in words, and marks the white space the checks speak of.
// Edits go through the model as the cell's editor's do, so the table, the
// grid and the undo history take them the same way; the model's changes come
// back to the pane, which leaves its editor alone when the text is already
// the one shown. A text longer than paneBytes (megabytes, say) would cost
// the pane seconds a key to lay out and check: the pane shows its start,
// says how long it is, and does not edit it (the cell's editor takes it
// whole), so no edit there can cut it.
#pragma once

#include <QWidget>

#include <cstddef>

class QLabel;

namespace torvel::data { class Workspace; }
namespace torvel::platform { class TextCodec; }

namespace torvel::ui {

class CheckStatus;
class TranslationEdit;
class TranslationModel;
class VisibleSpaceEdit;

class DetailsPane : public QWidget {
    Q_OBJECT
public:
    DetailsPane(const data::Workspace& workspace, TranslationModel& model, const platform::TextCodec& codec,
                QWidget* parent = nullptr);

    // The longest text, in bytes, that the pane shows whole and edits.
    static constexpr std::size_t paneBytes = 65536;

    // Shows table row `row`; row 0 (or one past the table) shows nothing and
    // takes no typing.
    void showEntry(std::size_t row);

signals:
    // The user is done with the editor (Enter or Escape).
    void finished();
    // The editor lost the focus: the next key typed is a new change.
    void typingEnded();

private:
    void writeTranslation(const QString& text, int role);
    bool showsARow() const;
    bool isLong(int column) const;
    QString textOf(int column) const;

    const data::Workspace& workspace_;  // not owned
    TranslationModel& model_;           // not owned
    std::size_t row_ = 0;
    QLabel* identifier_;
    VisibleSpaceEdit* english_;
    TranslationEdit* translation_;
    CheckStatus* findings_;
    QLabel* tooLong_;
};

}  // namespace torvel::ui
