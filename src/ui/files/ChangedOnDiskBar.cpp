/*
 * Shows a one-line message with buttons, and leaves the work behind Merge and Reload to whoever
 * listens to its signals. Those two clicks do not hide the bar; it goes when the model replaces
 * its table, or at once on Keep Mine.
 */
#include "ui/files/ChangedOnDiskBar.h"

#include "ui/grid/TranslationModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace torvel::ui {

ChangedOnDiskBar::ChangedOnDiskBar(const TranslationModel& model, QWidget* parent)
    : QFrame(parent), label_(new QLabel(this)), merge_(new QPushButton(tr("&Merge"), this)) {
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    label_->setObjectName(QStringLiteral("ChangedOnDiskText"));
    // Plain text keeps a file name that looks like markup, such as "<b>.txt", from being rendered
    // as rich text.
    label_->setTextFormat(Qt::PlainText);
    merge_->setObjectName(QStringLiteral("ChangedOnDiskMerge"));
    label_->setAccessibleDescription(tr("Files another program changed"));
    auto* reload = new QPushButton(tr("&Reload"), this);
    reload->setObjectName(QStringLiteral("ChangedOnDiskReload"));
    auto* keepMine = new QPushButton(tr("&Keep Mine"), this);
    keepMine->setObjectName(QStringLiteral("ChangedOnDiskKeepMine"));
    // A click on a button then leaves the keyboard focus where the user was working.
    for (QPushButton* button : {merge_, reload, keepMine}) button->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(label_, 1);
    layout->addWidget(merge_);
    layout->addWidget(reload);
    layout->addWidget(keepMine);
    connect(merge_, &QPushButton::clicked, this, &ChangedOnDiskBar::mergeClicked);
    connect(reload, &QPushButton::clicked, this, &ChangedOnDiskBar::reloadClicked);
    connect(keepMine, &QPushButton::clicked, this, &QWidget::hide);
    connect(&model, &TranslationModel::tableReplaced, this, &QWidget::hide);
    hide();
}

void ChangedOnDiskBar::showMessage(const QString& text, bool canMerge) {
    label_->setText(text);
    // Set on every call, as the previous message may have left the button in the other state.
    merge_->setVisible(canMerge);
    show();
}

QString ChangedOnDiskBar::text() const {
    return label_->text();
}

}  // namespace torvel::ui
