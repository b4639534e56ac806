// Keeps the recovery journal of the window's unsaved edits: written at most
// two seconds after the last edit, removed once the edits are saved or
// discarded, and offered back when a language whose journal a crash or a
// kill left behind is chosen. Each window keeps a journal of its own, locked
// while it lives, so two windows on one language never take each other's;
// a journal the user leaves for later stays as it is, and the question comes
// back the next time. Every cell the model edits counts as an edit, and so
// does every entry it marks up to date or outdated.
#pragma once

#include "data/recovery/RecoveryJournal.h"

#include <QObject>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace torvel::data { class Workspace; }
namespace torvel::platform { class TextCodec; }

namespace torvel::ui {

class Messages;
class TranslationModel;

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int writeDelayMs = 2000;

    RecoveryKeeper(data::Workspace& workspace, const TranslationModel& model, Messages& messages,
                   const platform::TextCodec& codec, std::filesystem::path stateFolder, QWidget* window);

    // A translation was set (which the keeper hears of itself), an entry
    // accepted or the file converted: the journal follows once the edits
    // pause.
    void edited();
    // The edits were saved or discarded: the journal goes.
    void editsEnded();
    // After a language was chosen: offers the edits of each journal that a
    // window which is gone left for it, oldest first. Recovering them runs
    // through `changeTable`, as one change of the table.
    using TableChange = std::function<void(const std::function<void()>&)>;
    void offerRecovery(const TableChange& changeTable);
    // Writes (or, without edits, removes) the journal at once.
    void writeNow();
    // The file this window keeps its journal in for the current language;
    // empty without one.
    std::filesystem::path journalPath() const;

signals:
    // What the status bar says: a recovery done, a journal that cannot be written.
    void status(const QString& text);

private:
    data::RecoveryJournal* journal();
    QString question(const data::RecoveredEdits& edits) const;
    void recover(data::LeftJournal& left, const TableChange& changeTable);
    void dropTaken();

    data::Workspace& workspace_;  // not owned
    Messages& messages_;
    const platform::TextCodec& codec_;
    std::filesystem::path stateFolder_;
    QWidget* window_;
    QTimer timer_;
    const std::string session_ = data::RecoveryJournal::newSession();
    std::optional<data::RecoveryJournal> journal_;
    std::filesystem::path journalFolder_;  // the workspace's folder when journal_ was made
    // Journals whose edits were recovered, held until this window's own
    // journal (or a save) holds them.
    std::vector<data::LeftJournal> taken_;
    bool failureTold_ = false;  // the failure has been told; told again after a success
};

}  // namespace torvel::ui
