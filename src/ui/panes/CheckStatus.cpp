/*
 * Turns the state of one table row into a line of words on a label: a merge conflict first, then
 * changed English, then acceptance, then the message of each finding. showEntry gathers cheap
 * facts about the row and runs the checks only when they differ from those kept in shown_.
 * followResets has to be connected to the model whose table may be replaced.
 */
#include "ui/panes/CheckStatus.h"

#include "data/checks/Checks.h"
#include "data/Workspace.h"
#include "ui/common/TextConversion.h"

#include <QStringList>

namespace torvel::ui {

CheckStatus::CheckStatus(const data::Workspace& workspace, const platform::TextCodec& codec, QWidget* parent)
    : QLabel(parent), workspace_(workspace), codec_(codec) {
    setTextFormat(Qt::PlainText);
    // A long finding is cut at the window's edge rather than widen it.
    setMinimumWidth(1);
}

void CheckStatus::followResets(const QAbstractItemModel& model) {
    // Texts are compared by address and size, so a new text in the old memory would pass for the
    // one already checked.
    connect(&model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { shown_ = {}; });
}

void CheckStatus::showEntry(std::size_t row) {
    const data::TranslationTable& table = workspace_.table();
    Shown now;
    if (row < table.rowCount()) {
        const std::string_view english = table.cell(data::EnglishColumn, row);
        const std::string_view translation = table.cell(data::TranslationColumn, row);
        now = {row,
               english.data(),
               english.size(),
               translation.data(),
               translation.size(),
               workspace_.isAccepted(row),
               workspace_.isOutdated(row),
               workspace_.conflict(row) != nullptr,
               workspace_.hasLanguage()};
    }
    // data::noRow never stops here, so the words of the entry before are cleared even when shown_
    // is already empty, as after a reset.
    if (now == shown_ && row != data::noRow) return;
    shown_ = now;
    QStringList words;
    if (workspace_.hasLanguage() && row != data::noRow && row < table.rowCount()) {
        if (workspace_.conflict(row))
            words << tr("Changed differently in a merge: choose Take Mine or Take Theirs.");
        if (workspace_.isOutdated(row)) words << tr("English changed since this was translated.");
        if (workspace_.isAccepted(row)) words << tr("Accepted as is.");
        for (const data::CheckFinding& finding :
             data::checkTranslation(table.cell(data::EnglishColumn, row), table.cell(data::TranslationColumn, row)))
            words << toQString(codec_, finding.message);
    }
    setText(words.join(u' '));
}

}  // namespace torvel::ui
