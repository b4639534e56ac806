/*
 * Shows one table row in full and passes typing on to the model. showEntry is the way in for a
 * row: it stores row_, fills the text fields, then lets showAlsoShown, showChange, showConflict
 * and askHistory fill or hide their own parts from row_ and the workspace. Typing goes the other
 * way, from the editor's signal through writeTranslation to the model. The history line comes
 * later, when HistoryLookup's signal reaches showHistory. Since row_ can outlast the table's rows,
 * a helper that reads a cell relies on showsARow having been asked first.
 */
#include "ui/panes/DetailsPane.h"

#include "ui/panes/CheckStatus.h"
#include "ui/panes/HistoryLookup.h"
#include "ui/common/TextConversion.h"
#include "ui/grid/CellPalette.h"
#include "ui/panes/TranslationEdit.h"
#include "ui/grid/TranslationModel.h"
#include "ui/panes/VisibleSpaceEdit.h"

#include "data/record/WordDiff.h"
#include "data/table/TranslationTable.h"
#include "data/Workspace.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace torvel::ui {

using data::EnglishColumn;
using data::IdentColumn;
using data::TranslationColumn;

// Members are made in the header's order, which puts conflict_ before the three widgets that take
// it as their parent.
DetailsPane::DetailsPane(const data::Workspace& workspace, TranslationModel& model, const platform::TextCodec& codec,
                         QWidget* parent)
    : QWidget(parent),
      workspace_(workspace),
      model_(model),
      names_(codec),
      identifier_(new QLabel(this)),
      english_(new VisibleSpaceEdit(this)),
      alsoShownTitle_(new QLabel(this)),
      alsoShown_(new VisibleSpaceEdit(this)),
      translation_(new TranslationEdit(this)),
      findings_(new CheckStatus(workspace, codec, this)),
      tooLong_(new QLabel(this)),
      change_(new QLabel(this)),
      history_(new QLabel(this)),
      historyLookup_(new HistoryLookup(this)),
      conflict_(new QWidget(this)),
      conflictTexts_(new QLabel(conflict_)),
      takeMine_(new QPushButton(tr("Take Mine"), conflict_)),
      takeTheirs_(new QPushButton(tr("Take Theirs"), conflict_)) {
    identifier_->setObjectName(QStringLiteral("DetailsIdent1"));
    identifier_->setAccessibleDescription(tr("The current entry's identifier"));
    identifier_->setTextFormat(Qt::PlainText);
    identifier_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    identifier_->setMinimumWidth(1);
    QFont bold = identifier_->font();
    bold.setBold(true);
    identifier_->setFont(bold);
    english_->setObjectName(QStringLiteral("DetailsEnglish1"));
    english_->setAccessibleName(tr("English text"));
    english_->setReadOnly(true);
    english_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    english_->setFocusPolicy(Qt::ClickFocus);  // Tab from the grid goes to the translation
    alsoShownTitle_->setObjectName(QStringLiteral("DetailsAlsoShownTitle1"));
    alsoShownTitle_->setTextFormat(Qt::PlainText);
    alsoShownTitle_->setMinimumWidth(1);
    alsoShownTitle_->setAccessibleDescription(tr("The language also shown"));
    alsoShownTitle_->setBuddy(alsoShown_);
    alsoShown_->setObjectName(QStringLiteral("DetailsAlsoShown1"));
    alsoShown_->setReadOnly(true);
    alsoShown_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    alsoShown_->setFocusPolicy(Qt::ClickFocus);
    translation_->setObjectName(QStringLiteral("DetailsTranslation1"));
    translation_->setAccessibleName(tr("Translation"));
    findings_->setObjectName(QStringLiteral("DetailsFindings1"));
    findings_->setWordWrap(true);
    findings_->setAccessibleDescription(tr("What the translation's checks found"));
    findings_->followResets(model_);
    tooLong_->setObjectName(QStringLiteral("DetailsTooLong1"));
    tooLong_->setTextFormat(Qt::PlainText);
    tooLong_->setAccessibleDescription(tr("Why the translation cannot be edited here"));
    tooLong_->setWordWrap(true);
    tooLong_->setMinimumWidth(1);
    change_->setObjectName(QStringLiteral("DetailsChange1"));
    // The one label here that reads markup, so any text from a file has to be escaped before it is
    // put in.
    change_->setTextFormat(Qt::RichText);
    change_->setAccessibleDescription(tr("How the English text changed since the translation was made"));
    change_->setWordWrap(true);
    change_->setMinimumWidth(1);
    change_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    change_->hide();
    history_->setObjectName(QStringLiteral("DetailsHistory1"));
    history_->setTextFormat(Qt::PlainText);
    history_->setAccessibleDescription(tr("Who last changed the entry in git"));
    history_->setWordWrap(true);
    history_->setMinimumWidth(1);
    history_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    history_->hide();
    historyLookup_->setObjectName(QStringLiteral("DetailsHistoryLookup1"));
    // HistoryLookup emits this on the window's thread, after dropping outdated answers, so
    // showHistory can set the label without asking which entry the answer is for.
    connect(historyLookup_, &HistoryLookup::answered, this, &DetailsPane::showHistory);
    conflict_->setObjectName(QStringLiteral("DetailsConflict1"));
    conflictTexts_->setObjectName(QStringLiteral("DetailsConflictTexts1"));
    conflictTexts_->setTextFormat(Qt::PlainText);
    conflictTexts_->setAccessibleDescription(tr("The two sides of the merge conflict"));
    conflictTexts_->setWordWrap(true);
    conflictTexts_->setMinimumWidth(1);
    conflictTexts_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    takeMine_->setObjectName(QStringLiteral("DetailsTakeMine1"));
    takeTheirs_->setObjectName(QStringLiteral("DetailsTakeTheirs1"));
    // Off until setTakeActions gives the buttons something to trigger.
    takeMine_->setEnabled(false);
    takeTheirs_->setEnabled(false);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(takeMine_);
    buttons->addWidget(takeTheirs_);
    buttons->addStretch();
    auto* sides = new QHBoxLayout(conflict_);
    sides->setContentsMargins(0, 0, 0, 0);
    sides->addWidget(conflictTexts_, 1);
    sides->addLayout(buttons);
    conflict_->hide();

    auto* source = new QVBoxLayout;
    source->setContentsMargins(0, 0, 0, 0);
    source->addWidget(english_, 1);
    source->addWidget(alsoShownTitle_);
    source->addWidget(alsoShown_, 1);
    auto* texts = new QHBoxLayout;
    texts->addLayout(source);
    texts->addWidget(translation_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(identifier_);
    layout->addWidget(history_);
    layout->addWidget(change_);
    layout->addWidget(conflict_);
    layout->addLayout(texts, 1);
    layout->addWidget(tooLong_);
    layout->addWidget(findings_);

    // A paste reaches the model under a role of its own, so the model can tell it from typing.
    connect(translation_, &TranslationEdit::edited, this, [this](const QString& text, EditKind kind) {
        writeTranslation(text, kind == EditKind::Paste ? TranslationModel::PasteRole : Qt::EditRole);
    });
    connect(translation_, &TranslationEdit::finished, this, &DetailsPane::finished);
    connect(translation_, &TranslationEdit::left, this, &DetailsPane::typingEnded);
    // Puts the parts in their empty state, with the editor read-only and no history request made.
    // It uses the widgets and layouts above, so it comes last.
    showEntry(0);
}

void DetailsPane::showEntry(std::size_t row) {
    // Compared before row_ is overwritten. When the same row is shown again, as after an edit, the
    // cursors are not sent back to the start and the history line may stay.
    const bool anotherRow = row != row_;
    row_ = row;
    const bool shown = showsARow();
    identifier_->setText(shown ? model_.shownText(IdentColumn, row) : QString());
    english_->showText(shown ? textOf(EnglishColumn) : QString());
    translation_->showTranslation(shown ? textOf(TranslationColumn) : QString());
    const bool tooLong = shown && isLong(TranslationColumn);
    // A long translation is in the editor only by its start, so an edit there would replace the
    // whole text with that start.
    translation_->setReadOnly(!shown || tooLong);
    QStringList said;
    // With a translation of 70000 bytes and a short English text, only the second sentence is
    // added, its %1 replaced by 70000, and the hint about the cell follows.
    for (const auto& [column, tooLongText] :
         {std::pair{EnglishColumn, tr("The English text is %1 bytes long, too long to show here whole: the pane "
                                      "shows its start.")},
          std::pair{TranslationColumn, tr("The translation is %1 bytes long, too long to show here whole: the pane "
                                          "shows its start.")}})
        if (shown && isLong(column)) said << tooLongText.arg(workspace_.table().cell(column, row).size());
    if (tooLong) said << tr("Edit it in its cell (F2), which takes it whole.");
    // May add a sentence of its own to said, so it runs before the sentences are joined.
    showAlsoShown(said);
    tooLong_->setText(said.join(u' '));
    tooLong_->setVisible(!said.isEmpty());
    // A row past the table is passed on as data::noRow, which makes the label drop its words.
    findings_->showEntry(shown ? row : data::noRow);
    showChange();
    showConflict();
    askHistory(anotherRow);
    // Another entry is read from its start.
    if (anotherRow) {
        english_->moveCursor(QTextCursor::Start);
        alsoShown_->moveCursor(QTextCursor::Start);
        translation_->moveCursor(QTextCursor::Start);
    }
}

// The file's bytes as plain text, never as markup; a text the pane would
// take long to lay out shows by its start, as a long English text does.
void DetailsPane::showAlsoShown(QStringList& said) {
    const data::AlsoShownLanguage& also = workspace_.alsoShown();
    const std::string& language = also.language();
    // The language being edited is already in the editor, so it is not shown a second time.
    const bool shown = !language.empty() && language != workspace_.language();
    alsoShownTitle_->setVisible(shown);
    alsoShown_->setVisible(shown);
    if (!shown) {
        alsoShown_->showText({});
        return;
    }
    const QString name = toQString(names_, language);
    alsoShownTitle_->setText(name);
    alsoShown_->setAccessibleName(tr("%1 text").arg(name));
    const std::string_view bytes = showsARow() ? also.text(row_) : std::string_view();
    const platform::TextCodec& codec = also.encoding().textCodec();
    if (bytes.size() > paneBytes) {
        alsoShown_->showText(toQString(codec.decodePrefix(bytes, paneBytes)) + QChar(u'\u2026'));
        said << tr("The %1 text is %2 bytes long, too long to show here whole: the pane shows its start.")
                    .arg(name)
                    .arg(bytes.size());
    } else {
        alsoShown_->showText(toQString(codec, bytes));
    }
    // Seen only while the field is empty, this tells an entry without a text from a file still
    // being read.
    alsoShown_->setPlaceholderText(also.isShown() ? tr("(no text)")
                                                  : tr("(reading %1…)").arg(name));
}

// Made again only when the row or either text changes: the pane is shown
// again on every change of the current row's cell.
void DetailsPane::showChange() {
    const auto madeFrom = showsARow() ? workspace_.outdated().madeFrom(row_) : std::nullopt;
    if (!madeFrom) {
        changeShown_ = {};
        change_->clear();
        change_->hide();
        return;
    }
    const std::string_view english = workspace_.table().cell(EnglishColumn, row_);
    const ChangeShown now{row_, madeFrom->data(), madeFrom->size(), english.data(), english.size()};
    // isVisibleTo asks about the label's own state. isVisible would be false whenever the pane
    // itself is hidden, and the diff would then be made again on each call.
    if (now == changeShown_ && change_->isVisibleTo(this)) return;
    changeShown_ = now;
    change_->setText(changeText(*madeFrom, english));
    change_->show();
}

// "English changed: Delete the file? Move the file to the trash?", the old
// words struck through and the new underlined. Both texts are bytes of
// English.txt's encoding, and so is each piece.
QString DetailsPane::changeText(std::string_view before, std::string_view after) const {
    QString text = tr("<b>English changed:</b> ");
    // Texts of 16384 bytes are still compared; one byte more on either side gives the short
    // sentence instead, which bounds the cost of the word diff.
    if (before.size() > diffBytes || after.size() > diffBytes)
        return text + tr("the texts are too long to compare here.");
    const platform::TextCodec& codec = workspace_.reference().encoding.textCodec();
    const CellPalette& colours = CellPalette::standard();
    const QString deleted = colours.deletedWords(palette()).name();
    const QString inserted = colours.insertedWords(palette()).name();
    // pre-wrap keeps runs of spaces and line breaks, which rich text would otherwise fold into one
    // space.
    text += QStringLiteral("<span style=\"white-space:pre-wrap\">");
    // Starting at Same keeps a space from being put before the first piece. Later, a deleted
    // "Delete" followed by an inserted "Move" reads "Delete Move", while a piece next to unchanged
    // words gets no extra space.
    auto previous = data::DiffPiece::Kind::Same;
    for (const data::DiffPiece& piece : data::wordDiff(before, after)) {
        // Escaped before the spans go round it, so a tag inside the English text appears as
        // written instead of formatting the label.
        const QString words = toQString(codec, piece.text).toHtmlEscaped();
        // Words put in the place of others stand apart from them.
        if (previous != data::DiffPiece::Kind::Same && piece.kind != data::DiffPiece::Kind::Same &&
            previous != piece.kind)
            text += u' ';
        previous = piece.kind;
        switch (piece.kind) {
        case data::DiffPiece::Kind::Same: text += words; break;
        case data::DiffPiece::Kind::Deleted:
            // Both values go into one arg call, so a %1 or %2 inside the words stays as text.
            text += QStringLiteral("<span style=\"color:%1; text-decoration:line-through\">%2</span>").arg(deleted, words);
            break;
        case data::DiffPiece::Kind::Inserted:
            text += QStringLiteral("<span style=\"color:%1; text-decoration:underline\">%2</span>").arg(inserted, words);
            break;
        }
    }
    return text + QStringLiteral("</span>");
}

// Asked again whenever the entry is shown again (an edit, a save), which
// costs the thread a look at HEAD and the file's time once the blame is
// there; the line shown stays until the answer replaces it, unless the
// entry is another.
void DetailsPane::askHistory(bool anotherRow) {
    std::string asked;
    // An entry without an identifier has nothing to look up. The zero characters keep the three
    // parts apart: folder "a" with language "bc" and folder "ab" with language "c" would otherwise
    // give the same key.
    if (showsARow() && workspace_.hasLanguage() && !workspace_.table().cell(IdentColumn, row_).empty())
        asked = workspace_.folder().string() + '\0' + workspace_.language() + '\0' +
                std::string(workspace_.table().cell(IdentColumn, row_));
    // A line that belongs to another entry goes at once, since the answer for the new one may take
    // a while.
    if (anotherRow || asked != historyAsked_) {
        history_->clear();
        history_->hide();
    }
    historyAsked_ = asked;
    if (asked.empty()) {
        // Without this, an answer still on its way for the entry before would appear although
        // nothing is asked for now.
        historyLookup_->cancel();
        return;
    }
    historyLookup_->request(workspace_.folder(), workspace_.language(),
                            std::string(workspace_.table().cell(IdentColumn, row_)));
}

// Meant to be called once, with both actions non-null: a second call would add further
// connections, and one click would trigger twice. Clicks go through the action, so while it is
// disabled they do nothing.
void DetailsPane::setTakeActions(QAction* mine, QAction* theirs) {
    connect(takeMine_, &QPushButton::clicked, mine, &QAction::trigger);
    connect(takeTheirs_, &QPushButton::clicked, theirs, &QAction::trigger);
    // The shortcut is copied now; one changed later does not reach the tooltip.
    takeMine_->setToolTip(mine->shortcut().toString(QKeySequence::NativeText));
    takeTheirs_->setToolTip(theirs->shortcut().toString(QKeySequence::NativeText));
    takeMine_->setEnabled(true);
    takeTheirs_->setEnabled(true);
}

// Mine is the translation the language file holds, shown in the editor too.
void DetailsPane::showConflict() {
    const data::EntryConflict* conflict = showsARow() ? workspace_.conflict(row_) : nullptr;
    conflict_->setVisible(conflict != nullptr);
    if (!conflict) {
        conflictTexts_->clear();
        return;
    }
    const platform::TextCodec& codec = workspace_.languageFile().encoding.textCodec();
    QStringList lines{tr("Changed differently in a merge:")};
    lines << tr("Mine: %1").arg(textOf(TranslationColumn));
    // A null theirs means the entry was deleted there, which differs from an empty text: that
    // shows as "Theirs: " with nothing after it. A null base is told apart from an empty one in
    // the same way.
    lines << (conflict->theirs ? tr("Theirs: %1").arg(toQString(codec, *conflict->theirs))
                               : tr("Theirs: deleted on the other side"));
    lines << (conflict->base ? tr("Base: %1").arg(toQString(codec, *conflict->base))
                             : tr("Base: none, added on both sides"));
    conflictTexts_->setText(lines.join(u'\n'));
}

// Nothing at all outside a repository; the reason when git cannot be read.
void DetailsPane::showHistory(const data::HistoryAnswer& answer) {
    QString text;
    // An error wins over an entry. An answer with neither leaves the text empty, which hides the
    // label.
    if (!answer.error.empty()) {
        text = QString::fromStdString(answer.error);
    } else if (answer.entry) {
        text = QString::fromStdString(data::lastChangeWords(*answer.entry));
        if (answer.entry->changedSinceCommit)
            text += u'\n' + QString::fromStdString(data::changedSinceCommitWords());
    }
    history_->setText(text);
    history_->setVisible(!text.isEmpty());
}

bool DetailsPane::isLong(int column) const {
    // Counts bytes, not characters, and exactly 65536 still counts as short. row_ must be within
    // the table.
    return workspace_.table().cell(column, row_).size() > paneBytes;
}

// A long text shows as the grid shows it: its start and an ellipsis.
QString DetailsPane::textOf(int column) const {
    return isLong(column) ? model_.shownText(column, row_) : model_.text(column, row_);
}

bool DetailsPane::showsARow() const {
    return row_ != data::noRow && row_ < workspace_.table().rowCount();
}

// The model writes the text as the cell's editor would; a text it refuses
// (one the file's encoding cannot hold) leaves the cell's text here too.
void DetailsPane::writeTranslation(const QString& text, int role) {
    // The same conditions that make the editor read-only: writing back a text shown only by its
    // start would cut the cell.
    if (!showsARow() || isLong(TranslationColumn)) return;
    // row_ counts table rows, while the model has row numbers of its own, so modelRow translates.
    if (!model_.setData(model_.index(model_.modelRow(row_), TranslationColumn), text, role))
        translation_->takeBack(model_.text(TranslationColumn, row_));
}

}  // namespace torvel::ui
