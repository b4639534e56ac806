#include "ui/panes/SuggestionsPanel.h"

#include "ui/common/TextConversion.h"
#include "ui/common/ThreadFailure.h"
#include "ui/grid/TranslationGrid.h"
#include "ui/grid/TranslationModel.h"
#include "ui/undo/UndoHistory.h"

#include "data/suggestions/Similarity.h"
#include "data/Workspace.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace torvel::ui {

namespace {

constexpr int columnsPerSuggestion = 4;
// Longer texts are cut: the panel is a glance, not an editor.
constexpr qsizetype shownCharacters = 160;
// The marked words are dark on pale yellow whatever the palette, so that a
// dark desktop's light text never stands on the yellow.
const char* const differenceStyle = "background-color:#ffd54f;color:#000000";

// Column 0 holds the key, 1 the per cent, 2 and 3 the texts.
QLabel* newCell(QWidget* parent, int column) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    // A long text must not widen the window, and the panel keeps the height
    // of five suggestions however many there are, so the grid above it
    // never changes size under the current row. The key and the per cent
    // keep the width of their widest text, so the texts never shift.
    const bool text = column >= 2;
    QSizePolicy policy(text ? QSizePolicy::Ignored : QSizePolicy::Fixed, QSizePolicy::Preferred);
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
    if (!text) {
        QFont bold = label->font();
        bold.setBold(true);
        const QString widest = column == 0 ? QStringLiteral("Alt+5") : QStringLiteral("100\u00A0%");
        label->setFixedWidth(QFontMetrics(column == 0 ? bold : label->font()).horizontalAdvance(widest) + 2);
        if (column == 1) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return label;
}

// What a cell of suggestion `number` holds, for a screen reader that reads
// its text as its name.
QString cellDescription(int number, int column) {
    switch (column) {
    case 0: return SuggestionsPanel::tr("The key of suggestion %1").arg(number);
    case 1: return SuggestionsPanel::tr("How similar the English text of suggestion %1 is").arg(number);
    case 2: return SuggestionsPanel::tr("The English text of suggestion %1").arg(number);
    default: return SuggestionsPanel::tr("The translation of suggestion %1").arg(number);
    }
}

// Only the start of a text of megabytes is decoded: four bytes hold any
// character, so the cut leaves shownCharacters at least.
QString shortened(const platform::TextCodec& codec, std::string_view bytes) {
    constexpr std::size_t most = 4 * shownCharacters;
    const QString text = toQString(codec.decodePrefix(bytes, most));
    if (text.size() > shownCharacters) return text.left(shownCharacters) + u'\u2026';
    return bytes.size() > most ? text + u'\u2026' : text;
}

}  // namespace

SuggestionsPanel::SuggestionsPanel(const data::Workspace& workspace, TranslationModel& model,
                                   UndoHistory& history, TranslationGrid& grid,
                                   QWidget* parent)
    : QWidget(parent), workspace_(workspace), model_(model), history_(history), grid_(grid) {
    setAccessibleName(tr("Suggestions"));
    auto* title = new QLabel(tr("<b>Suggestions</b>"), this);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("SuggestionsStatus1"));
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status_->setAccessibleDescription(tr("Whether there are suggestions for the current entry"));
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("SuggestionsClose1"));
    close->setText(QStringLiteral("\u00D7"));
    close->setAutoRaise(true);
    close->setAccessibleName(tr("Close the suggestions"));
    close->setToolTip(tr("Close the suggestions (View > Suggestions shows them again)"));
    auto* header = new QHBoxLayout;
    header->addWidget(title);
    header->addWidget(status_, 1);
    header->addWidget(close);

    rows_ = new QGridLayout;
    rows_->setColumnStretch(2, 1);
    rows_->setColumnStretch(3, 1);
    rows_->setHorizontalSpacing(12);
    rows_->setVerticalSpacing(1);
    for (int i = 0; i < static_cast<int>(data::SuggestionIndex::maximumSuggestions); ++i)
        for (int column = 0; column < columnsPerSuggestion; ++column) {
            QLabel* cell = newCell(this, column);
            cell->setProperty("suggestion", i);
            cell->setAccessibleDescription(cellDescription(i + 1, column));
            cell->installEventFilter(this);
            rows_->addWidget(cell, i, column);
            cells_.append(cell);
        }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    layout->addLayout(header);
    layout->addLayout(rows_);

    refreshTimer_ = new QTimer(this);
    refreshTimer_->setSingleShot(true);
    refreshTimer_->setInterval(0);
    connect(refreshTimer_, &QTimer::timeout, this, &SuggestionsPanel::refresh);
    // A lookup costs milliseconds at a million rows: while the user types,
    // the suggestions catch up once the typing pauses, not on every key.
    editsTimer_ = new QTimer(this);
    editsTimer_->setSingleShot(true);
    editsTimer_->setInterval(editsPause);
    connect(editsTimer_, &QTimer::timeout, this, &SuggestionsPanel::refresh);
    createActions();
    connect(close, &QToolButton::clicked, toggle_, [this] { toggle_->setChecked(false); });
    connect(grid_.selectionModel(), &QItemSelectionModel::currentChanged, this, &SuggestionsPanel::refreshSoon);
    connect(&model_, &QAbstractItemModel::dataChanged, editsTimer_, qOverload<>(&QTimer::start));
    connect(&model_, &QAbstractItemModel::modelAboutToBeReset, this, &SuggestionsPanel::stopBuildBeforeReset);
    connect(&model_, &TranslationModel::tableReplaced, this, &SuggestionsPanel::rebuild);
    connect(&model_, &QAbstractItemModel::modelReset, this, &SuggestionsPanel::refreshSoon);
    rebuild();
}

SuggestionsPanel::~SuggestionsPanel() = default;

void SuggestionsPanel::createActions() {
    toggle_ = new QAction(tr("&Suggestions"), this);
    toggle_->setObjectName(QStringLiteral("ViewSuggestions1"));
    toggle_->setCheckable(true);
    toggle_->setChecked(true);
    toggle_->setStatusTip(tr("Show translations of the same and similar English texts under the grid"));
    connect(toggle_, &QAction::toggled, this, [this](bool shown) {
        setVisible(shown);
        refreshSoon();
    });
    for (int i = 0; i < static_cast<int>(data::SuggestionIndex::maximumSuggestions); ++i) {
        auto* use = new QAction(tr("Use Suggestion %1").arg(i + 1), this);
        use->setObjectName(QStringLiteral("UseSuggestion%1").arg(i + 1));
        use->setShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + i)));
        connect(use, &QAction::triggered, this, [this, i] { useSuggestion(i); });
        use_.append(use);
    }
}

void SuggestionsPanel::useSuggestion(int number) {
    const std::size_t row = grid_.currentRow();
    if (row == data::noRow || number < 0 || static_cast<std::size_t>(number) >= suggestions_.size()) return;
    const QString name = tr("Suggestion in %1").arg(model_.text(data::IdentColumn, row));
    history_.apply(name, {{row, suggestions_[static_cast<std::size_t>(number)].translation}});
}

bool SuggestionsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick && watched->property("suggestion").isValid()) {
        useSuggestion(watched->property("suggestion").toInt());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The builder reads the identifiers and English texts of the live table,
// which only a reset of the model changes: a build still running when one
// begins is stopped (stopBuildBeforeReset), and built again after unless the
// English texts stayed. Nothing may leave the builder's thread, where it
// would end the program: what failed comes back to the window's thread
// instead. Without a language there are no translations to suggest: the
// index waits for the first choice, rather than being built while the
// choice's merge needs the memory.
void SuggestionsPanel::rebuild() {
    if (indexedReference_ == workspace_.referenceGeneration()) {
        refresh();
        return;
    }
    const bool needed = workspace_.hasLanguage();
    if (needed) indexedReference_ = workspace_.referenceGeneration();
    else indexedReference_.reset();
    ++generation_;
    index_.reset();
    failure_.clear();
    builder_ = std::jthread();
    refresh();
    if (!needed) return;
    ++builds_;
    const std::uint64_t generation = generation_;
    try {
        builder_ = std::jthread([this, generation, source = data::SuggestionIndex::Source::of(workspace_.table()),
                                 build = build_](std::stop_token stop) mutable {
            std::shared_ptr<const data::SuggestionIndex> index;
            std::string failure;
            try {
                auto built = build(source, stop);
                if (!built) return;
                index = std::make_shared<const data::SuggestionIndex>(std::move(*built));
            } catch (...) {
                failure = failureReason(std::current_exception());
            }
            try {
                QMetaObject::invokeMethod(
                    this,
                    [this, generation, index = std::move(index), failure = std::move(failure)] {
                        if (failure.empty()) indexBuilt(generation, index);
                        else buildFailed(generation, failure);
                    },
                    Qt::QueuedConnection);
            } catch (...) {
                // Not even the message could be made: the panel keeps
                // looking, as it does while a build runs.
            }
        });
    } catch (...) {
        buildFailed(generation, failureReason(std::current_exception()));
    }
}

void SuggestionsPanel::stopBuildBeforeReset() {
    if (!isBuilding()) return;
    builder_ = std::jthread();  // asks it to stop, and waits
    ++generation_;              // what it may have sent is for no table now
    indexedReference_.reset();
}

void SuggestionsPanel::indexBuilt(std::uint64_t generation, std::shared_ptr<const data::SuggestionIndex> index) {
    if (generation != generation_) return;  // built for a table since replaced
    index_ = std::move(index);
    refresh();
}

void SuggestionsPanel::buildFailed(std::uint64_t generation, const std::string& reason) {
    if (generation != generation_) return;
    failure_ = tr("The suggestions could not be prepared: %1.").arg(QString::fromStdString(reason));
    refresh();
    emit failed(failure_);
}

void SuggestionsPanel::refreshSoon() {
    refreshTimer_->start();
}

void SuggestionsPanel::refresh() {
    editsTimer_->stop();
    const std::size_t row = grid_.currentRow();
    suggestions_.clear();
    // A closed panel looks nothing up.
    if (index_ && row != data::noRow && toggle_->isChecked()) suggestions_ = index_->suggestionsFor(row, workspace_.table());
    showSuggestions();
}

void SuggestionsPanel::showSuggestions() {
    if (!index_)
        status_->setText(!failure_.isEmpty() ? failure_
                         : indexedReference_ ? tr("Looking through the English texts\u2026")
                                             : QString());
    else if (suggestions_.empty())
        status_->setText(grid_.currentRow() == data::noRow ? QString() : tr("No suggestions for this entry"));
    else
        status_->setText(suggestions_.size() == 1
                             ? tr("Alt+1 or a double click puts it into the translation")
                             : tr("Alt+1 to Alt+%1 or a double click puts one into the translation")
                                   .arg(suggestions_.size()));
    const std::size_t row = grid_.currentRow();
    for (qsizetype i = 0; i < cells_.size(); ++i) {
        const auto number = static_cast<std::size_t>(i / columnsPerSuggestion);
        QLabel* cell = cells_[i];
        cell->setVisible(number < suggestions_.size());
        if (number >= suggestions_.size()) continue;
        const data::Suggestion& suggestion = suggestions_[number];
        switch (i % columnsPerSuggestion) {
        case 0: cell->setText(QStringLiteral("<b>Alt+%1</b>").arg(number + 1)); break;
        case 1: cell->setText(QStringLiteral("%1\u00A0%").arg(suggestion.similarity)); break;
        case 2: cell->setText(highlighted(row, suggestion)); break;
        default: cell->setText(shortened(workspace_.languageFile().encoding.textCodec(), suggestion.translation).toHtmlEscaped()); break;
        }
    }
}

// The suggestion's English text with what the current one lacks marked.
QString SuggestionsPanel::highlighted(std::size_t row, const data::Suggestion& suggestion) const {
    const QString text = shortened(workspace_.reference().encoding.textCodec(), suggestion.english);
    const QString current = model_.shownText(data::EnglishColumn, row);
    const auto ranges = data::differingRanges<char16_t>(utf16(text), utf16(current));
    QString html;
    qsizetype done = 0;
    for (const auto& [first, end] : ranges) {
        const auto start = static_cast<qsizetype>(first);
        html += text.mid(done, start - done).toHtmlEscaped();
        html += QStringLiteral("<span style=\"%1\">%2</span>")
                    .arg(QLatin1String(differenceStyle),
                         text.mid(start, static_cast<qsizetype>(end) - start).toHtmlEscaped());
        done = static_cast<qsizetype>(end);
    }
    return html + text.mid(done).toHtmlEscaped();
}

}  // namespace torvel::ui
