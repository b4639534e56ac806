// One import of another tool's file into the current language: the plan it
// applied, which holds every changed row's text and states before and
// after, so that an undo puts them back and a redo imports them again.
#pragma once

#include "ui/undo/UndoHistory.h"

#include "data/ExchangeImport.h"

#include <QUndoCommand>

namespace torvel::ui {

class ImportStep : public QUndoCommand {
public:
    ImportStep(UndoHistory& history, const QString& name, data::ImportPlan plan);

    void undo() override;
    void redo() override;

private:
    UndoHistory& history_;
    data::ImportPlan plan_;
    bool imported_ = false;  // the first redo is the import itself
};

}  // namespace torvel::ui
