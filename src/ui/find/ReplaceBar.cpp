/*
 * Plans a replacement from the find text, the typed text and the two tick boxes, then passes the
 * new cell texts to the undo history. Replace and Replace All take the same path: a plan is made,
 * usable() may refuse it, and only then is anything applied and reported through said(). The find
 * text is fetched through findText_ at each use, so no copy here can go stale. Once rowShown_ is
 * set, it narrows both the plan for all rows and the search for the next match.
 */
#include "ui/find/ReplaceBar.h"

#include "ui/common/Figures.h"
#include "ui/common/TextConversion.h"
#include "ui/grid/TranslationGrid.h"
#include "ui/undo/UndoHistory.h"

#include "data/encodings/Unencodable.h"
#include "data/Workspace.h"
#include "platform/TextCodec.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace torvel::ui {

namespace {

QPushButton* button(QWidget* parent, const QString& caption, const char* name) {
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(QString::fromLatin1(name));
    // In a dialog an auto-default button could be clicked by Enter; here Enter in the field
    // belongs to eventFilter().
    made->setAutoDefault(false);
    return made;
}

// Only a count of exactly 1 takes `one`; 0 takes `many`, as 2 does. Callers pass words that are
// already translated.
QString plural(std::size_t count, const QString& one, const QString& many) {
    return QStringLiteral("%1 %2").arg(figure(count), count == 1 ? one : many);
}

}  // namespace

ReplaceBar::ReplaceBar(const data::Workspace& workspace, UndoHistory& history, TranslationGrid& grid,
                       FindText findText, QWidget* parent)
    : QWidget(parent), workspace_(workspace), history_(history), grid_(grid), findText_(std::move(findText)) {
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("replaceText"));
    text_->setClearButtonEnabled(true);
    text_->setAccessibleName(tr("Replace with"));
    // Lets eventFilter() see Enter and Esc before the line edit handles them.
    text_->installEventFilter(this);
    matchCase_ = new QCheckBox(tr("Match &case"), this);
    matchCase_->setObjectName(QStringLiteral("matchCase"));
    wholeWords_ = new QCheckBox(tr("&Whole words"), this);
    wholeWords_->setObjectName(QStringLiteral("wholeWords"));
    QPushButton* replaceOne = button(this, tr("Replace"), "replaceButton");
    QPushButton* replaceEvery = button(this, tr("Replace &All"), "replaceAllButton");

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 2);
    auto* label = new QLabel(tr("Re&place with:"), this);
    // The label's shortcut letter moves the focus to its buddy, the field.
    label->setBuddy(text_);
    layout->addWidget(label);
    layout->addWidget(text_, 1);
    layout->addWidget(replaceOne);
    layout->addWidget(replaceEvery);
    layout->addWidget(matchCase_);
    layout->addWidget(wholeWords_);
    layout->addStretch(1);

    connect(replaceOne, &QPushButton::clicked, this, &ReplaceBar::replace);
    connect(replaceEvery, &QPushButton::clicked, this, &ReplaceBar::replaceAll);
    connect(matchCase_, &QCheckBox::toggled, this, &ReplaceBar::optionsChanged);
    connect(wholeWords_, &QCheckBox::toggled, this, &ReplaceBar::optionsChanged);
    // An explicit hide keeps the bar hidden when its parent is shown, until open() is called.
    hide();
}

void ReplaceBar::open() {
    show();
    text_->setFocus(Qt::ShortcutFocusReason);
    text_->selectAll();
}

// A current entry without a match is only passed by, as a first press of
// Find Next would: the user sees what will be replaced before it is.
void ReplaceBar::replace() {
    // Built once, so the replacement and the search for the next entry use the same text and
    // options.
    const data::TextPattern looked = pattern();
    const std::size_t row = grid_.currentRow();
    const data::ReplacePlan plan = data::planReplaceInRow(workspace_.table(), row, looked, replacement());
    if (!usable(plan)) return;
    if (!plan.rows.empty()) {
        // The identifier comes from the reference file, so it is decoded with that file's codec,
        // not the language file's.
        const QString identifier = toQString(workspace_.reference().encoding.textCodec(), workspace_.table().cell(data::IdentColumn, row));
        history_.apply(tr("Replace in %1").arg(identifier), {{row, plan.rows.front().text}});
        emit said(tr("Replaced %1 in %2").arg(plural(plan.occurrences, tr("occurrence"),
                                                                 tr("occurrences")),
                                                          identifier));
    }
    // After a replacement with no further match the grid stays put and the message above stands.
    // The other message is for a press that neither replaced nor moved.
    const auto next = nextShownMatch(row, looked);
    if (next) grid_.goToRow(*next);
    else if (plan.rows.empty()) emit said(tr("No translation holds the text"));
}

void ReplaceBar::replaceAll() {
    data::ReplacePlan plan = data::planReplaceAll(workspace_.table(), pattern(), replacement());
    if (!usable(plan)) return;
    // Must come before the test for an empty plan, since dropping the hidden rows can leave
    // nothing to replace.
    keepShownRows(plan);
    if (plan.rows.empty()) {
        emit said(tr("No translation holds the text"));
        return;
    }
    std::vector<UndoHistory::CellText> texts;
    texts.reserve(plan.rows.size());
    // All texts go into a single apply() call, which is what makes the whole replacement one undo
    // step.
    for (const data::RowReplacement& row : plan.rows) texts.push_back({row.row, row.text});
    history_.apply(tr("Replace All"), texts);
    emit said(tr("Replaced %1 in %2.")
                  .arg(plural(plan.occurrences, tr("occurrence"), tr("occurrences")),
                       plural(plan.rows.size(), tr("entry"), tr("entries"))));
}

// At most one round of the matches, however few of them are shown.
std::optional<std::size_t> ReplaceBar::nextShownMatch(std::size_t row, const data::TextPattern& looked) const {
    std::optional<std::size_t> next = data::nextTranslationMatch(workspace_.table(), row, looked);
    if (!rowShown_) return next;
    const std::optional<std::size_t> first = next;
    while (next && !rowShown_(*next)) {
        next = data::nextTranslationMatch(workspace_.table(), *next, looked);
        // Coming back to the first match means that every match is hidden; without this test the
        // loop would not end. With hidden matches in rows 3, 8 and 12 and a start from row 5, it
        // tries 8, 12 and 3, then stops at 8.
        if (next == first) return std::nullopt;
    }
    return next;
}

void ReplaceBar::keepShownRows(data::ReplacePlan& plan) const {
    if (!rowShown_) return;
    std::erase_if(plan.rows, [this](const data::RowReplacement& row) { return !rowShown_(row.row); });
    // The planner's total still counts the rows just dropped, so it is summed afresh. Rows with 2,
    // 1 and 3 occurrences, the second hidden, go from 6 to 5.
    plan.occurrences = 0;
    for (const data::RowReplacement& row : plan.rows) plan.occurrences += row.occurrences;
}

// Returning true consumes the key, so the line edit never acts on it; other keys take the normal
// way. Esc only emits a signal and leaves closing to whoever listens.
bool ReplaceBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: replace(); return true;
        case Qt::Key_Escape: emit closeRequested(); return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

data::MatchOptions ReplaceBar::options() const {
    return {matchCase_->isChecked() ? data::LetterCase::Match : data::LetterCase::Ignore,
            wholeWords_->isChecked() ? data::WordMatch::WholeWords : data::WordMatch::Anywhere};
}

data::TextPattern ReplaceBar::pattern() const {
    // The translations are replaced in the language file's own encoding.
    return data::TextPattern(utf16(findText_()), options(), workspace_.languageFile().encoding.textCodec());
}

// Returns a string of its own, built while the temporary from text() still exists.
std::u16string ReplaceBar::replacement() const {
    return std::u16string(utf16(text_->text()));
}

// Called after planning but before any change, so a refusal leaves every entry as it was. A plan
// without matches passes: the callers word that case themselves.
bool ReplaceBar::usable(const data::ReplacePlan& plan) {
    if (findText_().isEmpty()) {
        emit said(tr("Type the text to replace in the find field"));
        return false;
    }
    // One character that the language file's encoding cannot hold refuses the whole plan, not just
    // the rows it would go into.
    if (!plan.unencodable) return true;
    emit said(QString::fromStdString(data::cannotHold(workspace_.languageFile().encoding.name(),
                                                      plan.unencodable->character)) +
              tr("; nothing was replaced"));
    return false;
}

}  // namespace torvel::ui
