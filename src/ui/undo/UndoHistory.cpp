/*
 * Turns edits, merges and conflict choices into steps on one QUndoStack, and carries out their
 * undo and redo on the model and the grid. An edit made in the grid is in the model before record
 * pushes it, so its step skips the first redo. The other entry points change no cell themselves:
 * they collect the old state, and the push runs the step's redo, which comes back here to do the
 * work. The stack's clean state decides whether the workspace counts as modified. Raising
 * typingSession_ closes the current typing step, so later keys start a new one.
 */
#include "ui/undo/UndoHistory.h"

#include "ui/undo/CellStep.h"
#include "ui/undo/ConflictStep.h"
#include "ui/undo/MergeStep.h"
#include "ui/undo/UpToDateStep.h"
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
    // cleanChanged comes when the clean state flips; indexChanged also comes after steps that
    // leave it as it was, so the workspace's flag is set again after those too.
    connect(stack_, &QUndoStack::cleanChanged, this, &UndoHistory::followCleanState);
    connect(stack_, &QUndoStack::indexChanged, this, &UndoHistory::followCleanState);
    // A key typed after the editor closed or the current cell moved is a new step.
    auto endTyping = [this] { ++typingSession_; };
    // The delegate and the selection model are taken from the grid now, so both must be in place
    // before this object is made, and replacing either later would leave typing sessions open.
    connect(grid_.itemDelegate(), &QAbstractItemDelegate::closeEditor, this, endTyping);
    connect(grid_.selectionModel(), &QItemSelectionModel::currentChanged, this, endTyping);
}

void UndoHistory::apply(const QString& name, const std::vector<CellText>& texts) {
    const data::TranslationTable& table = workspace_.table();
    std::vector<CellChange> changes;
    const data::Outdated& outdated = workspace_.outdated();
    for (const CellText& cell : texts) {
        const std::string_view before = table.cell(TranslationColumn, cell.row);
        // A cell whose bytes stay the same is left out, so applying texts that are all in place
        // already adds no step.
        if (before == cell.text) continue;
        std::unique_ptr<const std::string> madeFrom;
        if (const auto made = outdated.empty() ? std::nullopt : outdated.madeFrom(cell.row))
            madeFrom = std::make_unique<const std::string>(*made);
        // The old text is copied, since the view points into the table that the push is about to
        // change. madeFrom is null for an entry that is not outdated; otherwise an undo uses it to
        // mark the entry outdated again.
        changes.push_back({cell.row, std::string(before), cell.text, std::move(madeFrom)});
    }
    // write goes to the first change's row, so a step must hold at least one. A push would also
    // discard the steps waiting to be redone.
    if (changes.empty()) return;
    stack_->push(new CellStep(*this, name, std::move(changes), std::nullopt, CellStep::Made::OnFirstRedo));
}

std::size_t UndoHistory::markUpToDate(const std::vector<std::size_t>& rows) {
    std::vector<TranslationModel::MadeFrom> outdated;
    // Rows that are not outdated are passed over: of rows 3, 5 and 9 with 5 alone outdated, the
    // step holds row 5, is named after it, and 1 is returned.
    for (const std::size_t row : rows)
        if (const auto made = workspace_.outdated().madeFrom(row)) outdated.push_back({row, std::string(*made)});
    if (outdated.empty()) return 0;
    const std::size_t count = outdated.size();
    const QString name = count == 1 ? tr("Mark as Up to Date in %1").arg(model_.text(data::IdentColumn, outdated.front().row))
                                    : tr("Mark as Up to Date");
    stack_->push(new UpToDateStep(*this, name, std::move(outdated)));
    return count;
}

bool UndoHistory::takeSide(std::size_t row, data::Resolution resolution) {
    const data::EntryConflict* conflict = workspace_.conflict(row);
    if (!conflict) return false;
    const QString identifier = model_.text(data::IdentColumn, row);
    const QString name = resolution == data::Resolution::Mine ? tr("Take Mine in %1").arg(identifier)
                                                              : tr("Take Theirs in %1").arg(identifier);
    // The step gets its own copies of the translation and the conflict before the push, whose redo
    // ends the conflict in the workspace.
    stack_->push(new ConflictStep(*this, name, row, resolution,
                                  std::string(workspace_.table().cell(TranslationColumn, row)), *conflict));
    return true;
}

void UndoHistory::applyMerge(const QString& name, const data::DiskMerge& merge) {
    const data::TranslationTable& table = workspace_.table();
    const data::Outdated& outdated = workspace_.outdated();
    std::vector<CellChange> changes;
    changes.reserve(merge.taken.size());
    for (const data::DiskMerge::Taken& taken : merge.taken) {
        std::unique_ptr<const std::string> madeFrom;
        if (const auto made = outdated.empty() ? std::nullopt : outdated.madeFrom(taken.row))
            madeFrom = std::make_unique<const std::string>(*made);
        changes.push_back({taken.row, std::string(table.cell(TranslationColumn, taken.row)), taken.text,
                           std::move(madeFrom)});
    }
    std::vector<MergedConflict> conflicts;
    conflicts.reserve(merge.conflicts.size());
    for (const data::DiskMerge::Conflicted& conflicted : merge.conflicts) {
        std::optional<data::EntryConflict> before;
        // A row may already be in conflict from an earlier merge; a copy of that one lets an undo
        // give it back.
        if (const data::EntryConflict* had = workspace_.conflict(conflicted.row)) before = *had;
        conflicts.push_back({conflicted.row, conflicted.conflict, std::move(before)});
    }
    if (!changes.empty() || !conflicts.empty()) stack_->push(new MergeStep(*this, name, std::move(changes), std::move(conflicts)));
    // The file on disk is no longer the one any step was saved as.
    stack_->resetClean();
    // resetClean signals nothing if the stack was not clean, so the workspace and its listeners
    // are brought up to date directly.
    followCleanState();
}

void UndoHistory::writeMerge(const std::vector<CellChange>& changes, const std::vector<MergedConflict>& conflicts,
                             Direction direction) {
    // Texts go first, because the loop below reads each row's translation from the table as this
    // direction leaves it. The test is needed as write expects at least one change.
    if (!changes.empty()) write(changes, direction);
    for (const MergedConflict& merged : conflicts) {
        const std::string mine(workspace_.table().cell(TranslationColumn, merged.row));
        // A redo sets the merge's conflict. An undo gives back the one the row had before, or, if
        // there was none, ends the conflict by keeping the translation now in the table.
        if (direction == Direction::Redo)
            model_.restoreConflict(merged.row, mine, merged.conflict);
        else if (merged.before)
            model_.restoreConflict(merged.row, mine, *merged.before);
        else
            model_.resolveConflict(merged.row, data::Resolution::Mine);
    }
    // With changed texts, write has already gone to the first of them.
    if (changes.empty() && !conflicts.empty()) grid_.goToRow(conflicts.front().row);
    ++typingSession_;
}

void UndoHistory::resolve(std::size_t row, data::Resolution resolution) {
    // Called by the step on the first push as well as on a redo, so the choice itself also brings
    // the row into view.
    model_.resolveConflict(row, resolution);
    grid_.goToRow(row);
    ++typingSession_;
}

void UndoHistory::unresolve(std::size_t row, const std::string& mine, const data::EntryConflict& conflict) {
    model_.restoreConflict(row, mine, conflict);
    grid_.goToRow(row);
    ++typingSession_;
}

void UndoHistory::restart() {
    // This must be read before the clear: an emptied stack counts as clean, and its signals run
    // followCleanState, which would set the workspace to unmodified. The saved value then decides
    // whether the clean mark is taken away again.
    const bool modified = workspace_.isModified();
    stack_->clear();
    if (modified) stack_->resetClean();
    ++typingSession_;
    followCleanState();
}

void UndoHistory::markSaved() {
    stack_->setClean();
    // Keys typed after a save make a step of their own, so an undo can stop at the saved text.
    ++typingSession_;
    followCleanState();
}

void UndoHistory::markUnsaved() {
    stack_->resetClean();
    followCleanState();
}

void UndoHistory::record(std::size_t row, const std::string& before, const std::string& after, EditKind kind,
                         const std::optional<std::string>& madeFrom) {
    // Typing alone carries a session, which lets steps merge: three keys typed in one cell in one
    // session become one step with the text before the first key and after the third. A paste or a
    // copy from English stays a separate step.
    std::optional<unsigned> session;
    if (kind == EditKind::Typing) session = typingSession_;
    std::vector<CellChange> changes;
    changes.push_back({row, before, after, madeFrom ? std::make_unique<const std::string>(*madeFrom) : nullptr});
    stack_->push(new CellStep(*this, stepName(kind, row), std::move(changes), session, CellStep::Made::Already));
}

// A redone change whose text is back to what it was (keys typed and
// deleted) makes its entry up to date all the same, as the typing did.
void UndoHistory::write(const std::vector<CellChange>& changes, Direction direction) {
    for (const CellChange& change : changes) {
        if (direction == Direction::Undo) {
            // The pointer is null for an entry that was not outdated before the change.
            model_.restoreTranslation(change.row, change.before, change.madeFrom.get());
        } else {
            model_.restoreTranslation(change.row, change.after);
            if (change.madeFrom) (void)model_.markUpToDate({change.row});
        }
    }
    // A row the filter hides comes into view, so the user sees what changed.
    grid_.goToRow(changes.front().row);
    ++typingSession_;
}

void UndoHistory::mark(const std::vector<TranslationModel::MadeFrom>& rows, Direction direction, Show show) {
    if (direction == Direction::Undo) {
        model_.markOutdated(rows);
    } else {
        // Marking up to date takes row numbers alone; the undo above needs the kept madeFrom with
        // them.
        std::vector<std::size_t> marked;
        marked.reserve(rows.size());
        for (const TranslationModel::MadeFrom& row : rows) marked.push_back(row.row);
        (void)model_.markUpToDate(marked);
    }
    // The rows must not be empty when the first one is to be shown.
    if (show == Show::FirstRow) grid_.goToRow(rows.front().row);
    ++typingSession_;
}

void UndoHistory::followCleanState() {
    // Saved after three steps, the workspace is modified once one is undone and unmodified when it
    // is redone. The signal goes out even if the flag stays the same.
    workspace_.setModified(!stack_->isClean());
    emit modifiedChanged(workspace_.isModified());
}

QString UndoHistory::stepName(EditKind kind, std::size_t row) const {
    const QString identifier = model_.text(data::IdentColumn, row);
    switch (kind) {
    case EditKind::Typing: return tr("Typing in %1").arg(identifier);
    case EditKind::Paste: return tr("Paste in %1").arg(identifier);
    case EditKind::CopyFromEnglish: return tr("Copy from English in %1").arg(identifier);
    }
    return {};
}

}  // namespace torvel::ui
