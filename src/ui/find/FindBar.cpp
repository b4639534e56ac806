/*
 * Keeps the rows that match the typed text and moves the grid's current row among them. search()
 * is the one place that builds both the matching rows and the pattern for highlights, and it
 * signals only after both are in place, because listeners read them back through matchingRows()
 * and matchesIn(). Moves start from the grid's current row, pass through shownFrom() to skip
 * hidden rows, and end in goTo(). While the bar is hidden, edits and option changes are ignored;
 * open() searches afresh to make up for them.
 */
#include "ui/find/FindBar.h"
#include "ui/common/TextConversion.h"

#include "ui/common/Figures.h"
#include "ui/grid/TranslationGrid.h"
#include "ui/grid/TranslationModel.h"

#include "data/Workspace.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace torvel::ui {

namespace {

QToolButton* button(QWidget* parent, QStyle::StandardPixmap icon, const QString& name, const QString& tip) {
    auto* made = new QToolButton(parent);
    made->setAccessibleName(name);
    made->setIcon(parent->style()->standardIcon(icon));
    made->setToolTip(tip);
    made->setAutoRaise(true);
    // A click on a button leaves the keyboard in the text, so typing and Enter go on working.
    made->setFocusPolicy(Qt::NoFocus);
    return made;
}

}  // namespace

FindBar::FindBar(const data::Workspace& workspace, const TranslationModel& model, TranslationGrid& grid,
                 const platform::TextCodec& codec, QWidget* parent)
    : QWidget(parent), workspace_(workspace), table_(workspace.table()), grid_(grid), codec_(&codec),
      languageCodec_(&codec) {
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("findText"));
    text_->setClearButtonEnabled(true);
    text_->setAccessibleName(tr("Find"));
    text_->installEventFilter(this);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("findCount"));
    count_->setAccessibleDescription(tr("How many matches there are"));
    QToolButton* previous = button(this, QStyle::SP_ArrowUp, tr("Previous match"), tr("Previous match (Shift+F3)"));
    QToolButton* next = button(this, QStyle::SP_ArrowDown, tr("Next match"), tr("Next match (F3)"));
    QToolButton* closer = button(this, QStyle::SP_DialogCloseButton, tr("Close the find bar"), tr("Close (Esc)"));
    onlyMatches_ = new QToolButton(this);
    onlyMatches_->setObjectName(QStringLiteral("onlyMatches"));
    onlyMatches_->setText(tr("&Only Matches"));
    onlyMatches_->setToolTip(tr("Show only the rows that match"));
    onlyMatches_->setCheckable(true);
    onlyMatches_->setAutoRaise(true);
    onlyMatches_->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    auto* label = new QLabel(tr("Fi&nd:"), this);
    label->setBuddy(text_);
    layout->addWidget(label);
    layout->addWidget(text_, 1);
    layout->addWidget(previous);
    layout->addWidget(next);
    layout->addWidget(onlyMatches_);
    layout->addWidget(count_, 1);
    layout->addWidget(closer);

    connect(text_, &QLineEdit::textChanged, this, &FindBar::textEdited);
    connect(previous, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(next, &QToolButton::clicked, this, &FindBar::findNext);
    connect(closer, &QToolButton::clicked, this, &FindBar::closeBar);
    connect(onlyMatches_, &QToolButton::toggled, this, [this] {
        // The toggle has no effect on a hidden bar, so nobody needs to hear of it; open() signals
        // the filter when it is checked.
        if (!isHidden()) emit rowFilterChanged();
    });
    connect(&model, &TranslationModel::tableReplaced, this, &FindBar::tableReplaced);
    connect(&model, &TranslationModel::cellEdited, this, &FindBar::rowEdited);
    // This connects to the selection model the grid has now: the grid needs its model before the
    // bar is made, and a selection model set later would not be heard.
    connect(grid_.selectionModel(), &QItemSelectionModel::currentChanged, this, &FindBar::showPosition);
    // Hidden explicitly, or the bar would appear together with its parent.
    hide();
}

void FindBar::open() {
    // Shown before the search: filtersRows() and showPosition() treat a hidden bar as having
    // nothing to show. Opening counts the matches but leaves the current row where it is.
    show();
    text_->setFocus(Qt::ShortcutFocusReason);
    text_->selectAll();
    search();
    showPosition();
}

void FindBar::findNext() {
    // open() has searched by the time it returns, so the step below works on fresh matches.
    if (isHidden()) open();
    goTo(shownFrom(matches_.next(grid_.currentRow()), true));
}

void FindBar::findPrevious() {
    if (isHidden()) open();
    goTo(shownFrom(matches_.previous(grid_.currentRow()), false));
}

// The codecs change with the files even while the bar is closed.
void FindBar::tableReplaced() {
    codec_ = &workspace_.reference().encoding.textCodec();
    languageCodec_ = &workspace_.languageFile().encoding.textCodec();
    if (isHidden()) return;
    search();
    showPosition();
}

void FindBar::rowEdited(std::size_t row) {
    if (isHidden()) return;
    // Only this row is tested again, which keeps an edit cheap in a large table.
    matches_.update(table_, row);
    showPosition();
}

void FindBar::showPosition() {
    if (isHidden() || text_->text().isEmpty()) {
        count_->clear();
        return;
    }
    const Position position = shownPosition();
    if (position.count == 0) {
        count_->setText(tr("No match"));
    } else if (position.ordinal > 0) {
        // With 41 matches, a current row that is the third gives "3 of 41"; a current row that is
        // no match has ordinal 0 and gives "41 matches".
        count_->setText(tr("%1 of %2").arg(figure(position.ordinal), figure(position.count)));
    } else {
        count_->setText(position.count == 1 ? tr("1 match")
                                            : tr("%1 matches").arg(figure(position.count)));
    }
}

// A match the grid hides is one F3 never reaches: it is not counted.
FindBar::Position FindBar::shownPosition() const {
    const std::size_t current = grid_.currentRow();
    if (!rowShown_) {
        const auto ordinal = matches_.ordinal(current);
        return {ordinal.value_or(0), matches_.count()};
    }
    // With matches in rows 2, 5 and 9 and row 5 hidden, current row 9 is "2 of 2". If row 5 itself
    // is current, it is skipped and the ordinal stays 0. This walks all matches on each call,
    // unlike the case without a filter.
    Position position;
    for (const std::size_t row : matches_.rows()) {
        if (!rowShown_(row)) continue;
        ++position.count;
        if (row == current) position.ordinal = position.count;
    }
    return position;
}

void FindBar::matchOptionsChanged() {
    if (isHidden()) return;
    search();
    showPosition();
}

FindBar::Scope FindBar::scope() const {
    // Asked anew at each search, so a change of options takes effect only once
    // matchOptionsChanged() or another search runs.
    return options_ ? options_() : Scope{};
}

// Enter and Shift+Enter step through the matches; the line edit would only
// report Enter, without telling the two apart.
bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (key->modifiers() & Qt::ShiftModifier) findPrevious();
            else findNext();
            // True keeps the key from the line edit and from anything behind it, so one press
            // makes one step.
            return true;
        case Qt::Key_Escape: closeBar(); return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// As the user types: the current row while it still matches, else the next
// match after it.
void FindBar::textEdited() {
    // Text set while the bar is closed moves nothing; open() will search for it.
    if (isHidden()) return;
    search();
    // nextFrom() counts the current row itself, where next() would leave it: typing another letter
    // does not jump ahead while the row still matches. The search comes first, so its signal lets
    // the grid update its rows before shownFrom() asks which are shown.
    goTo(shownFrom(matches_.nextFrom(grid_.currentRow()), true));
}

void FindBar::search() {
    const QString text = text_->text();
    // A view into `text`, which must stay alive through both uses below.
    const std::u16string_view looked = utf16(text);
    const Scope where = scope();
    matches_ = data::findRows(table_, looked, where.options, *codec_, *languageCodec_, where.in);
    // Highlights are found in the texts as the cells show them.
    highlighted_.emplace(looked, where.options, *languageCodec_);
    emit highlightsChanged();
    if (onlyMatches_->isChecked()) emit rowFilterChanged();
}

// The matches of a closed bar would only cost memory and time on every edit.
void FindBar::closeBar() {
    // Hidden first, so that a listener asking filtersRows() or text() during the signals below
    // already finds the bar closed. The text and the toggle are kept, and take effect again at the
    // next open().
    hide();
    matches_ = {};
    highlighted_.reset();
    count_->clear();
    emit highlightsChanged();
    if (onlyMatches_->isChecked()) emit rowFilterChanged();
    emit closed();
}

bool FindBar::filtersRows() const {
    // Without the check for a text, an empty search could leave the grid with no rows to show.
    return onlyMatches_->isChecked() && !isHidden() && !text_->text().isEmpty();
}

// At most one round of the matches, however few of them are shown.
std::optional<std::size_t> FindBar::shownFrom(std::optional<std::size_t> row, bool forward) const {
    if (!rowShown_) return row;
    // With matches 2, 5 and 9 and only row 2 shown, a step forward from 2 tries 5, then 9, then
    // wraps to 2 and returns it. If none is shown, the loop ends after three tries; without the
    // limit it would circle for ever.
    for (std::size_t tried = 0; row && tried < matches_.count(); ++tried) {
        if (rowShown_(*row)) return row;
        row = forward ? matches_.next(*row) : matches_.previous(*row);
    }
    return std::nullopt;
}

QString FindBar::text() const {
    return isHidden() ? QString() : text_->text();
}

std::vector<std::pair<int, int>> FindBar::matchesIn(const QString& displayed) const {
    std::vector<std::pair<int, int>> ranges;
    if (!highlighted_ || highlighted_->empty() || displayed.isEmpty()) return ranges;
    // QString counts in UTF-16 units as well, so the ranges fit the displayed text without
    // conversion.
    for (const data::TextRange& range : highlighted_->matchesIn(utf16(displayed)))
        ranges.emplace_back(static_cast<int>(range.start), static_cast<int>(range.end));
    return ranges;
}

// Find's next match may lie among the rows the filter hides: the grid
// brings it into view.
void FindBar::goTo(std::optional<std::size_t> row) {
    if (row) grid_.goToRow(*row);
    // Needed although the grid reports moves: going to the row that is already current changes
    // nothing there, and without a match there is no move, yet the count may be new.
    showPosition();
}

}  // namespace torvel::ui
