#include "ui/undo/UndoHistory.h"

#include "ui/undo/CellStep.h"
#include "ui/grid/TranslationGrid.h"

#include "data/table/TranslationTable.h"
#include "data/Workspace.h"

#include <QAction>
#include <QUndoStack>

namespace torvel::ui {

using data::TranslationColumn;

UndoHistory::UndoHistory(data::Workspace& workspace, TranslationModel& model, TranslationGrid& grid,
                         QObject* parent)
    : QObject(parent), workspace_(workspace), model_(model), grid_(grid), stack_(new QUndoStack(this)) {
    undo_ = stack_->createUndoAction(this);
    undo_->setObjectName(QStringLiteral("Undo1"));
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = stack_->createRedoAction(this);
    redo_->setObjectName(QStringLiteral("Redo1"));
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});

    connect(&model_, &TranslationModel::translationEdited, this, &UndoHistory::record);
    connect(&model_, &TranslationModel::tableReplaced, this, &UndoHistory::restart);
    connect(stack_, &QUndoStack::cleanChanged, this, &UndoHistory::followCleanState);
    connect(stack_, &QUndoStack::indexChanged, this, &UndoHistory::followCleanState);
    // A key typed after the editor closed or the current cell moved is a new step.
    auto endTyping = [this] { ++typingSession_; };
    connect(grid_.itemDelegate(), &QAbstractItemDelegate::closeEditor, this, endTyping);
    connect(grid_.selectionModel(), &QItemSelectionModel::currentChanged, this, endTyping);
}

void UndoHistory::apply(const QString& name, const std::vector<CellText>& texts) {
    const data::TranslationTable& table = workspace_.table();
    std::vector<CellChange> changes;
    for (const CellText& cell : texts) {
        const std::string_view before = table.cell(TranslationColumn, cell.row);
        if (before != cell.text) changes.push_back({cell.row, std::string(before), cell.text});
    }
    if (changes.empty()) return;
    stack_->push(new CellStep(*this, name, std::move(changes), std::nullopt, CellStep::Made::OnFirstRedo));
}

void UndoHistory::restart() {
    const bool modified = workspace_.isModified();
    stack_->clear();
    if (modified) stack_->resetClean();
    ++typingSession_;
    followCleanState();
}

void UndoHistory::markSaved() {
    stack_->setClean();
    ++typingSession_;
    followCleanState();
}

void UndoHistory::markUnsaved() {
    stack_->resetClean();
    followCleanState();
}

void UndoHistory::record(std::size_t row, const std::string& before, const std::string& after, EditKind kind) {
    std::optional<unsigned> session;
    if (kind == EditKind::Typing) session = typingSession_;
    stack_->push(new CellStep(*this, stepName(kind, row), {{row, before, after}}, session, CellStep::Made::Already));
}

void UndoHistory::write(const std::vector<CellChange>& changes, Direction direction) {
    for (const CellChange& change : changes)
        model_.restoreTranslation(change.row, direction == Direction::Undo ? change.before : change.after);
    // A row the filter hides comes into view, so the user sees what changed.
    grid_.goToRow(changes.front().row);
    ++typingSession_;
}

void UndoHistory::followCleanState() {
    workspace_.setModified(!stack_->isClean());
    emit modifiedChanged(workspace_.isModified());
}

QString UndoHistory::stepName(EditKind kind, std::size_t row) const {
    const QString identifier = model_.text(data::IdentColumn, row);
    switch (kind) {
    case EditKind::Typing: return QStringLiteral("Typing in %1").arg(identifier);
    case EditKind::Paste: return QStringLiteral("Paste in %1").arg(identifier);
    case EditKind::CopyFromEnglish: return QStringLiteral("Copy from English in %1").arg(identifier);
    }
    return {};
}

}  // namespace torvel::ui
