/*
 * Asks each question in a modal box that blocks until the user answers, then turns the button
 * pressed into the answer the caller works with. Boxes made of standard buttons are read from the
 * result of exec; those with buttons of their own wording are read from clickedButton after exec.
 * Closing a question or pressing Escape gives the answer that changes nothing. The two questions
 * that Messages answers itself do the same for implementations that don't override them.
 */
#include "ui/common/Messages.h"

#include "ui/common/ReportBox.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace torvel::ui {

void MessageBoxes::showReport(QWidget* parent, const QString& title, const QString& text) {
    ReportBox box(title, text, parent);
    box.exec();
}

void MessageBoxes::showError(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    // Left to itself, QMessageBox guesses the format, and text that looks like markup would be
    // rendered instead of shown as it is.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

SaveAnswer MessageBoxes::askSaveChanges(QWidget* parent, const QString& title, const QString& question) {
    QMessageBox box(QMessageBox::Warning, title, question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveAnswer::Save;
    case QMessageBox::Discard: return SaveAnswer::Discard;
    // Covers Cancel as well as Escape and the closed box, which the escape button turns into
    // Cancel.
    default: return SaveAnswer::Cancel;
    }
}

QString MessageBoxes::chooseFolder(QWidget* parent, const QString& title, const QString& folder) {
    return QFileDialog::getExistingDirectory(parent, title, folder, QFileDialog::ShowDirsOnly);
}

bool MessageBoxes::askDiscard(QWidget* parent, const QString& title, const QString& question) {
    QMessageBox box(QMessageBox::Warning, title, question, QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    // Enter pressed without reading must not lose text, so the default is Cancel, unlike the Save
    // default of askSaveChanges.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Discard;
}

RecoverAnswer MessageBoxes::askRecover(QWidget* parent, const QString& title, const QString& question) {
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* recover = box.addButton(QCoreApplication::translate("torvel::ui::MessageBoxes", "&Recover"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QCoreApplication::translate("torvel::ui::MessageBoxes", "&Discard"), QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton(QCoreApplication::translate("torvel::ui::MessageBoxes", "&Later"), QMessageBox::RejectRole);
    box.setDefaultButton(recover);
    box.setEscapeButton(later);
    box.exec();
    // The result of exec does not identify buttons added with a text of their own, so the pointers
    // are compared.
    if (box.clickedButton() == discard) return RecoverAnswer::Discard;
    // Whatever is neither Discard nor Recover counts as Later, so edits are discarded only on an
    // explicit click.
    return box.clickedButton() == recover ? RecoverAnswer::Recover : RecoverAnswer::Later;
}

bool MessageBoxes::confirm(QWidget* parent, const QString& title, const QString& question, const QString& action) {
    QMessageBox box(QMessageBox::Warning, title, question, QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* go = box.addButton(action, QMessageBox::AcceptRole);
    // The button that goes ahead has to be chosen deliberately; Enter and Escape both cancel.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == go;
}

QString Messages::askName(QWidget*, const QString&, const QString&) {
    // A null string, which callers read as a cancel.
    return {};
}

ChangedAnswer Messages::askChangedOnDisk(QWidget*, const QString&, const QString&) {
    return ChangedAnswer::Cancel;
}

ChangedAnswer MessageBoxes::askChangedOnDisk(QWidget* parent, const QString& title, const QString& question) {
    QMessageBox box(QMessageBox::Warning, title, question, QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* merge = box.addButton(QCoreApplication::translate("torvel::ui::MessageBoxes", "&Merge"), QMessageBox::AcceptRole);
    QPushButton* overwrite = box.addButton(QCoreApplication::translate("torvel::ui::MessageBoxes", "&Overwrite"), QMessageBox::DestructiveRole);
    box.setDefaultButton(merge);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == merge) return ChangedAnswer::Merge;
    if (box.clickedButton() == overwrite) return ChangedAnswer::Overwrite;
    // Reached through Cancel, Escape or closing the box, so overwriting takes a click on its own
    // button.
    return ChangedAnswer::Cancel;
}

QString MessageBoxes::askName(QWidget* parent, const QString& title, const QString& label) {
    // getText returns an empty string both for a cancel and for an empty field; only this flag
    // tells them apart.
    bool accepted = false;
    const QString name = QInputDialog::getText(parent, title, label, QLineEdit::Normal, QString(), &accepted);
    // " French " gives "French", and a name of blanks alone counts as empty.
    if (!accepted) return {};
    // Not null: an empty name given is refused, not taken for a cancel.
    return name.trimmed().isEmpty() ? QStringLiteral("") : name.trimmed();
}

}  // namespace torvel::ui
