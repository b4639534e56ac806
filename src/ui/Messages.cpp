/*
 * Shows messages and questions as dialogs that block in exec until they are closed, then turns the
 * button pressed into the caller's answer. The boxes live on the stack, so each is gone when its
 * method returns.
 */
#include "ui/Messages.h"

#include "ui/ReportBox.h"

#include <QFileDialog>
#include <QMessageBox>

namespace torvel::ui {

void MessageBoxes::showReport(QWidget* parent, const QString& title, const QString& text) {
    ReportBox box(title, text, parent);
    box.exec();
}

void MessageBoxes::showError(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    // By default a message box guesses the format, and a text that looks like HTML would lose its
    // tags.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

SaveAnswer MessageBoxes::askSaveChanges(QWidget* parent, const QString& title, const QString& question) {
    QMessageBox box(QMessageBox::Warning, title, question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    // Escape and closing the window count as Cancel, so leaving without a choice neither saves nor
    // discards.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveAnswer::Save;
    case QMessageBox::Discard: return SaveAnswer::Discard;
    default: return SaveAnswer::Cancel;
    }
}

QString MessageBoxes::chooseFolder(QWidget* parent, const QString& title, const QString& folder) {
    // The result is an empty string when the user cancels.
    return QFileDialog::getExistingDirectory(parent, title, folder, QFileDialog::ShowDirsOnly);
}

bool MessageBoxes::askDiscard(QWidget* parent, const QString& title, const QString& question) {
    QMessageBox box(QMessageBox::Warning, title, question, QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    // Enter pressed in haste must not lose anything, so the default here is Cancel.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Discard;
}

}  // namespace torvel::ui
