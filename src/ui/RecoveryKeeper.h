// Keeps the recovery journal of the window's unsaved edits: written at most
// two seconds after the last edit, removed once the edits are saved or
// discarded, and offered back when a language whose journal a crash or a
// kill left behind is chosen. A journal the user leaves for later is never
// overwritten by this window, so the question comes back the next time.
#pragma once

#include "data/RecoveryJournal.h"

#include <QObject>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

namespace torvel::data { class Workspace; }
namespace torvel::platform { class TextCodec; }

namespace torvel::ui {

class Messages;

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int writeDelayMs = 2000;

    RecoveryKeeper(data::Workspace& workspace, Messages& messages, const platform::TextCodec& codec,
                   std::filesystem::path stateFolder, QWidget* window);

    // A translation was set: the journal follows once the edits pause.
    void edited();
    // The edits were saved or discarded: the journal goes.
    void editsEnded();
    // After a language was chosen: offers the edits its journal holds.
    // Recovering them runs through `changeTable`, as one change of the table.
    using TableChange = std::function<void(const std::function<void()>&)>;
    void offerRecovery(const TableChange& changeTable);
    // Writes (or, without edits, removes) the journal at once.
    void writeNow();

signals:
    // What the status bar says: a recovery done, a journal that cannot be written.
    void status(const QString& text);

private:
    std::optional<data::RecoveryJournal> journal() const;
    QString question(const data::RecoveredEdits& edits) const;
    void recover(const data::RecoveredEdits& edits, const TableChange& changeTable);

    data::Workspace& workspace_;  // not owned
    Messages& messages_;
    const platform::TextCodec& codec_;
    std::filesystem::path stateFolder_;
    QWidget* window_;
    QTimer timer_;
    std::filesystem::path deferred_;  // the journal the user left for later
    bool failureTold_ = false;        // the failure has been told; told again after a success
};

}  // namespace torvel::ui
