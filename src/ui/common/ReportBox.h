// The report of the lines a merge dropped, shown as a message box that can
// hold any number of lines: the text scrolls once it would not fit on the
// screen, and Ctrl+C copies the whole report so the user can keep the list.
#pragma once

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QPlainTextEdit;

namespace torvel::ui {

class ReportBox : public QDialog {
    Q_OBJECT
public:
    // `report`: lines each followed by CR LF, as the data layer words it.
    ReportBox(const QString& title, const QString& report, QWidget* parent = nullptr);

    // The report as Ctrl+C copies it: each line followed by a line feed.
    const QString& plainText() const { return plainText_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitToScreen(const QString& shown);
    void fitHeightToText();

    QString plainText_;
    QPlainTextEdit* view_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    int maxTextHeight_ = 0;
};

}  // namespace torvel::ui
