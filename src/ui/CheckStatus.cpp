/*
 * Turns the checks on one row's English and translation cells into a single line of label text.
 * The checks run anew on each showEntry call, so the line shows a later edit only after another
 * call.
 */
#include "ui/CheckStatus.h"

#include "data/Checks.h"
#include "data/Workspace.h"
#include "ui/TextConversion.h"

#include <QStringList>

namespace torvel::ui {

CheckStatus::CheckStatus(const data::Workspace& workspace, const platform::TextCodec& codec, QWidget* parent)
    : QLabel(parent), workspace_(workspace), codec_(codec) {
    setTextFormat(Qt::PlainText);
    // A long finding is cut at the window's edge rather than widen it.
    setMinimumWidth(1);
}

void CheckStatus::showEntry(std::size_t row) {
    const data::TranslationTable& table = workspace_.table();
    QStringList words;
    // Rows that fail this test leave the list empty, and joining it gives an empty text, which
    // clears the previous row's findings.
    if (workspace_.hasLanguage() && row != 0 && row < table.rowCount()) {
        if (workspace_.isAccepted(row)) words << QStringLiteral("Accepted as is.");
        for (const data::CheckFinding& finding :
             data::checkTranslation(table.cell(data::EnglishColumn, row), table.cell(data::TranslationColumn, row)))
            words << toQString(codec_, finding.message);
    }
    setText(words.join(u' '));
}

}  // namespace torvel::ui
