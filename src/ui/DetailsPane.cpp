/*
 * Shows one table row in full beside its check findings and lets its translation be edited.
 * showEntry stores the row and fills the widgets from the model and the workspace; an edit goes
 * the other way, from the translation's signal through writeTranslation into the model's setData,
 * addressed by the stored row. writeTranslation does not refresh the findings itself; they follow
 * with the next showEntry.
 */
#include "ui/DetailsPane.h"

#include "ui/CheckStatus.h"
#include "ui/TranslationEdit.h"
#include "ui/TranslationModel.h"
#include "ui/VisibleSpaceEdit.h"

#include "data/TranslationTable.h"
#include "data/Workspace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace torvel::ui {

using data::EnglishColumn;
using data::IdentColumn;
using data::TranslationColumn;

DetailsPane::DetailsPane(const data::Workspace& workspace, TranslationModel& model, const platform::TextCodec& codec,
                         QWidget* parent)
    : QWidget(parent),
      workspace_(workspace),
      model_(model),
      identifier_(new QLabel(this)),
      english_(new VisibleSpaceEdit(this)),
      translation_(new TranslationEdit(this)),
      findings_(new CheckStatus(workspace, codec, this)) {
    identifier_->setObjectName(QStringLiteral("DetailsIdent1"));
    identifier_->setTextFormat(Qt::PlainText);
    identifier_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Lets the layout make the label narrower than a long identifier, whose width would otherwise
    // hold the whole pane open.
    identifier_->setMinimumWidth(1);
    QFont bold = identifier_->font();
    bold.setBold(true);
    identifier_->setFont(bold);
    english_->setObjectName(QStringLiteral("DetailsEnglish1"));
    english_->setReadOnly(true);
    english_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    english_->setFocusPolicy(Qt::ClickFocus);  // Tab from the grid goes to the translation
    translation_->setObjectName(QStringLiteral("DetailsTranslation1"));
    findings_->setObjectName(QStringLiteral("DetailsFindings1"));
    findings_->setWordWrap(true);

    auto* texts = new QHBoxLayout;
    texts->addWidget(english_);
    texts->addWidget(translation_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(identifier_);
    // The stretch factor sends spare height to the two texts rather than to the labels above and
    // below.
    layout->addLayout(texts, 1);
    layout->addWidget(findings_);

    connect(translation_, &TranslationEdit::edited, this, [this](const QString& text, EditKind kind) {
        // A paste reaches the model under a role of its own, so setData can tell it from other
        // edits.
        writeTranslation(text, kind == EditKind::Paste ? TranslationModel::PasteRole : Qt::EditRole);
    });
    connect(translation_, &TranslationEdit::finished, this, &DetailsPane::finished);
    connect(translation_, &TranslationEdit::left, this, &DetailsPane::typingEnded);
    showEntry(0);
}

void DetailsPane::showEntry(std::size_t row) {
    // Compared before row_ is overwritten. Showing the same row again, as after an edit, skips the
    // cursor moves at the end, which would otherwise throw a typing user back to the start.
    const bool anotherRow = row != row_;
    row_ = row;
    const bool shown = showsARow();
    identifier_->setText(shown ? model_.text(IdentColumn, row) : QString());
    english_->showText(shown ? model_.text(EnglishColumn, row) : QString());
    translation_->showTranslation(shown ? model_.text(TranslationColumn, row) : QString());
    translation_->setReadOnly(!shown);
    findings_->showEntry(shown ? row : 0);
    // Another entry is read from its start.
    if (anotherRow) {
        english_->moveCursor(QTextCursor::Start);
        translation_->moveCursor(QTextCursor::Start);
    }
}

bool DetailsPane::showsARow() const {
    // Tested against the table's present size, since row_ may have been stored when there were
    // more rows. With 10 rows, 1 to 9 are shown, while 0 and 10 give an empty, read-only pane.
    return row_ != 0 && row_ < workspace_.table().rowCount();
}

// The model writes the text as the cell's editor would; a text it refuses
// (one the file's encoding cannot hold) leaves the cell's text here too.
void DetailsPane::writeTranslation(const QString& text, int role) {
    if (!showsARow()) return;
    // row_ counts table rows but index() takes model rows, and the two differ while a filter hides
    // entries.
    if (!model_.setData(model_.index(model_.modelRow(row_), TranslationColumn), text, role))
        translation_->takeBack(model_.text(TranslationColumn, row_));
}

}  // namespace torvel::ui
