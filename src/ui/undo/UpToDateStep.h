// One Edit > Mark as Up to Date: the rows it marked, each with the English
// text it was made from until then, so that an undo makes each outdated
// again as it was. Texts are not touched.
#pragma once

#include "ui/undo/UndoHistory.h"

#include <QUndoCommand>

#include <vector>

namespace torvel::ui {

class UpToDateStep : public QUndoCommand {
public:
    UpToDateStep(UndoHistory& history, const QString& name, std::vector<TranslationModel::MadeFrom> rows);

    void undo() override;
    void redo() override;

private:
    UndoHistory& history_;
    std::vector<TranslationModel::MadeFrom> rows_;
    bool marked_ = false;  // the first redo is the marking itself
};

}  // namespace torvel::ui
