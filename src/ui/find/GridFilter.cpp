#include "ui/find/GridFilter.h"

#include "ui/common/WindowSettings.h"
#include "ui/find/FindBar.h"
#include "ui/grid/TranslationGrid.h"
#include "ui/grid/TranslationModel.h"

#include "data/progress/RowsToTranslate.h"
#include "data/table/TranslationTable.h"
#include "data/Workspace.h"

#include <QAction>
#include <QStringList>

#include <optional>
#include <vector>

namespace torvel::ui {

namespace {

const QString kindsKey = QStringLiteral("filter/kindsToTranslate");
// Outdated entries came after the list above was first kept: a list kept
// before them must not hide them, so they have a key of their own.
const QString outdatedKey = QStringLiteral("filter/outdatedToTranslate");

}  // namespace

GridFilter::GridFilter(const data::Workspace& workspace, TranslationModel& model, TranslationGrid& grid,
                       FindBar& findBar, QObject* parent)
    : QObject(parent), workspace_(workspace), model_(model), grid_(grid), findBar_(findBar) {
    onlyToTranslate_ = new QAction(tr("&Only Entries to Translate"), this);
    onlyToTranslate_->setObjectName(QStringLiteral("OnlyToTranslate1"));
    onlyToTranslate_->setCheckable(true);
    onlyToTranslate_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    onlyToTranslate_->setStatusTip(
        tr("Show only the entries that are missing, unchanged, fail a check or are outdated"));
    connect(onlyToTranslate_, &QAction::toggled, this, &GridFilter::apply);
    // "missing,failing"; an empty text when no kind is shown.
    const QStringList shown = windowSettings()
                                  ->value(kindsKey, QStringLiteral("missing,unchanged,failing"))
                                  .toString()
                                  .split(u',', Qt::SkipEmptyParts);
    missing_ = kindAction(tr("&Missing"), "OnlyMissing1", QStringLiteral("missing"), shown.contains(u"missing"));
    unchanged_ = kindAction(tr("&Unchanged"), "OnlyUnchanged1", QStringLiteral("unchanged"),
                            shown.contains(u"unchanged"));
    failing_ = kindAction(tr("&Failing a Check"), "OnlyFailing1", QStringLiteral("failing"),
                          shown.contains(u"failing"));
    outdated_ = kindAction(tr("&Outdated"), "OnlyOutdated1", QStringLiteral("outdated"),
                           windowSettings()->value(outdatedKey, true).toBool());
    connect(&findBar_, &FindBar::rowFilterChanged, this, &GridFilter::apply);
    // The filter is made after the grid and the find bar it takes, so it is
    // told of a new table after them (Qt calls a signal's slots in the order
    // they were connected): the grid has put the current row back and the
    // find bar has found its matches in the new table by the time the
    // filter chooses from them.
    connect(&model_, &TranslationModel::tableReplaced, this, &GridFilter::apply);
    findBar_.setRowShown([this](std::size_t row) { return model_.modelRow(row) >= 0; });
}

QAction* GridFilter::kindAction(const QString& caption, const char* name, const QString& key, bool checked) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setData(key);
    action->setCheckable(true);
    action->setChecked(checked);
    action->setStatusTip(tr("Whether Only Entries to Translate shows these entries"));
    connect(action, &QAction::toggled, this, &GridFilter::kindsChosen);
    return action;
}

data::WorkKinds GridFilter::kinds() const {
    return {missing_->isChecked(), unchanged_->isChecked(), failing_->isChecked(), outdated_->isChecked()};
}

void GridFilter::kindsChosen() {
    QStringList shown;
    for (const QAction* action : {missing_, unchanged_, failing_})
        if (action->isChecked()) shown << action->data().toString();
    const auto kept = windowSettings();
    kept->setValue(kindsKey, shown.join(u','));
    kept->setValue(outdatedKey, outdated_->isChecked());
    if (onlyToTranslate()) apply();
}

// Without a language no entry is one to translate: the marks that say so
// are not drawn either.
bool GridFilter::onlyToTranslate() const {
    return onlyToTranslate_->isChecked() && workspace_.hasLanguage();
}

void GridFilter::apply() {
    const std::size_t current = grid_.currentRow();
    const std::size_t kept = current != 0 ? current : 1;
    std::optional<std::vector<std::size_t>> rows;
    if (onlyToTranslate())
        rows = workspace_.rowsToTranslate(kinds());
    if (findBar_.filtersRows())
        rows = rows ? data::rowsInBoth(*rows, findBar_.matchingRows()) : findBar_.matchingRows();
    if (!rows && !model_.isFiltered()) return;  // every row shown, and still to be
    if (rows) model_.showOnly(std::move(*rows));
    else model_.showAll();
    findBar_.showPosition();  // it counts the matches shown
    const int row = model_.nearestModelRow(kept);
    if (row < 0) {
        if (model_.isFiltered()) emit said(onlyToTranslate() ? tr("No entries to translate")
                                                             : tr("No matching entries"));
        return;
    }
    grid_.goToRow(model_.tableRow(row));
}

}  // namespace torvel::ui
