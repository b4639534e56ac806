// Files > Export... and Files > Import...: the current language to or from
// another tool's file (PO, XLIFF 1.2 or 2.0, TMX, CSV). Export writes the
// language in the format of the file dialog's filter (or of the extension
// typed, where it names one), atomically. Import reads any of them, tells
// its format by its name and content, and applies what it changes by
// identifier as one step of the undo history, unsaved until a save; the
// status bar says what it changed and, by identifier, what it refused.
#pragma once

#include "data/exchange/Formats.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QAction;
class QWidget;

namespace torvel::data { class Workspace; struct ImportPlan; }

namespace torvel::ui {

class Messages;
class TranslationModel;
class UndoHistory;

class ExchangeMenu : public QObject {
    Q_OBJECT
public:
    // Follows the language `model` shows of `workspace`; asks through
    // `messages`, over `parent`.
    ExchangeMenu(data::Workspace& workspace, TranslationModel& model, UndoHistory& history, Messages& messages,
                 QWidget* parent);

    QAction* exportAction() const { return Export1; }
    QAction* importAction() const { return Import1; }

    // "XLIFF 1.2 (*.xlf *.xliff)": the file dialog's filter of a format.
    static QString filterOf(data::exchange::Format format);
    // The format of a file chosen to write: its extension's where that names
    // one format (".po", ".tmx", ".csv"), the filter's otherwise (".xlf" is
    // XLIFF of the filter's version, 1.2 under another filter).
    static std::optional<data::exchange::Format> formatToWrite(const QString& path, const QString& filter);

signals:
    // For the status bar.
    void said(const QString& message);

private:
    void Export1Click();
    void Import1Click();
    void updateActions();
    void showError(const QString& text);
    QString refusals(const data::ImportPlan& plan) const;

    data::Workspace& workspace_;
    TranslationModel& model_;
    UndoHistory& history_;
    Messages& messages_;
    QWidget* parent_;
    QAction* Export1;
    QAction* Import1;
    QString lastFilter_;  // the filter of the last export, offered first next time
};

}  // namespace torvel::ui
