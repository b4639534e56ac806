// A wrapped plain-text box that shows the white space the checks speak of:
// the spaces, tabs and no-break spaces that lead or trail the text, and every
// tab and no-break space inside it, each as a faint symbol over its place
// ("·" a space, "→" a tab, "°" a no-break space). The spaces between words
// stay as they are. The details pane shows both texts of an entry in it.
#pragma once

#include <QPlainTextEdit>

#include <vector>

namespace torvel::ui {

class VisibleSpaceEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    struct Mark {
        qsizetype position;
        QChar symbol;

        bool operator==(const Mark&) const = default;
    };

    explicit VisibleSpaceEdit(QWidget* parent = nullptr);

    // The characters of `text` that get a symbol, in order.
    static std::vector<Mark> marks(const QString& text);

    // The text as it is: a no-break space stays one (toPlainText() would
    // give a space for it).
    QString text() const;
    // Shows `text`; the cursor keeps its place as far as the new text
    // allows, so an undo in the window does not throw it to the start.
    void showText(const QString& text);

    // Room for four lines: the pane stays small under the grid.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintMark(QPainter& painter, const Mark& mark, const QRect& area);
};

}  // namespace torvel::ui
