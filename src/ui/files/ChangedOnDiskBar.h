// The bar above the grid that says a file was changed by another program
// while the window holds unsaved edits, with Merge (for the language file),
// Reload (which asks first) and Keep Mine. It takes no room while it is hidden, and hides when the table
// is read anew (a reload, another language or folder).
#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace torvel::ui {

class TranslationModel;

class ChangedOnDiskBar : public QFrame {
    Q_OBJECT
public:
    explicit ChangedOnDiskBar(const TranslationModel& model, QWidget* parent = nullptr);

    // Shows the bar with `text`: "French.txt was changed by another program."
    // Merge is offered when `canMerge`, and is then the default.
    void showMessage(const QString& text, bool canMerge = false);
    QString text() const;

signals:
    void mergeClicked();
    void reloadClicked();

private:
    QLabel* label_;
    QPushButton* merge_;
};

}  // namespace torvel::ui
