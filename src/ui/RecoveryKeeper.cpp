/*
 * Keeps unsaved edits in a journal belonging to the workspace's folder and language, and offers
 * them back later. Each edited call restarts a timer, whose timeout runs writeNow; editsEnded
 * stops it and removes the journal. offerRecovery reads a journal, asks the user, and then
 * applies, removes or defers it. deferred_ holds the path of a journal put off with Later, which
 * writeNow and editsEnded leave alone.
 */
#include "ui/RecoveryKeeper.h"

#include "ui/ApplicationTitle.h"
#include "ui/Messages.h"
#include "ui/TextConversion.h"

#include "data/Operations.h"
#include "data/Workspace.h"
#include "platform/Files.h"

#include <QDateTime>
#include <QLocale>
#include <QWidget>

namespace torvel::ui {

RecoveryKeeper::RecoveryKeeper(data::Workspace& workspace, Messages& messages, const platform::TextCodec& codec,
                               std::filesystem::path stateFolder, QWidget* window)
    : QObject(window), workspace_(workspace), messages_(messages), codec_(codec),
      stateFolder_(std::move(stateFolder)), window_(window) {
    // Since each edit restarts the timer, it fires once, writeDelayMs after the last edit, and a
    // burst of typing costs one write.
    timer_.setSingleShot(true);
    timer_.setInterval(writeDelayMs);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
}

void RecoveryKeeper::edited() {
    timer_.start();
}

void RecoveryKeeper::editsEnded() {
    // Stopped first, so that a write still pending cannot follow the removal.
    timer_.stop();
    const auto current = journal();
    if (current && current->path() != deferred_) current->remove();
}

void RecoveryKeeper::offerRecovery(const TableChange& changeTable) {
    const auto current = journal();
    if (!current) return;
    const auto edits = current->read();
    if (!edits) return;
    // An earlier Later ends here; unless it is chosen again, the journal may be written and
    // removed as usual.
    deferred_.clear();
    switch (messages_.askRecover(window_, applicationTitle(), question(*edits))) {
    case RecoverAnswer::Recover: recover(*edits, changeTable); break;
    case RecoverAnswer::Discard: current->remove(); break;
    case RecoverAnswer::Later: deferred_ = current->path(); break;
    }
}

void RecoveryKeeper::writeNow() {
    timer_.stop();
    const auto current = journal();
    // Writing now would replace the edits the user has yet to decide about.
    if (!current || current->path() == deferred_) return;
    if (!workspace_.isModified()) {
        current->remove();
        return;
    }
    const int error = current->write(workspace_, QDateTime::currentSecsSinceEpoch());
    // A success rearms the message, so a run of failures is told once: if writes fail, fail,
    // succeed and fail, the first and the fourth are reported.
    if (error == 0) {
        failureTold_ = false;
    } else if (!failureTold_) {
        failureTold_ = true;
        emit status(QStringLiteral("The unsaved edits cannot be kept for recovery: %1.")
                        .arg(QString::fromLocal8Bit(platform::systemErrorText(error))));
    }
}

std::optional<data::RecoveryJournal> RecoveryKeeper::journal() const {
    if (!workspace_.hasLanguage() || stateFolder_.empty()) return std::nullopt;
    // Built on each call, so that it follows the workspace's present folder and language.
    return data::RecoveryJournal(stateFolder_, workspace_.folder(), workspace_.language());
}

// "French.txt has unsaved edits from 16 Dec 2026 14:03 (12 entries). Recover them?"
QString RecoveryKeeper::question(const data::RecoveredEdits& edits) const {
    const QString file = toQString(codec_, data::languageFileName(workspace_.language()));
    // The C locale gives English month names, to match the English sentence around them.
    const QString when = QLocale::c().toString(QDateTime::fromSecsSinceEpoch(edits.writtenAt),
                                               QStringLiteral("d MMM yyyy HH:mm"));
    const auto count = static_cast<qulonglong>(edits.entries.size());
    // The first arg fills %1 and %2 together; each later one takes the lowest marker left, so the
    // count lands in %3 and its noun in %4.
    QString text = QStringLiteral("%1 has unsaved edits from %2 (%3 %4).")
                       .arg(file, when)
                       .arg(count)
                       .arg(count == 1 ? QStringLiteral("entry") : QStringLiteral("entries"));
    // The file as it is now was just loaded; the bytes tell whether it is
    // the one the edits were made on.
    const platform::FileIdentity& now = workspace_.languageFile().identity;
    if (now.exists != edits.file.exists || now.size != edits.file.size || now.hash != edits.file.hash)
        text += QStringLiteral(" %1 was changed since then.").arg(file);
    return text + QStringLiteral(" Recover them?");
}

void RecoveryKeeper::recover(const data::RecoveredEdits& edits, const TableChange& changeTable) {
    data::RecoveryResult result;
    // The caller's changeTable wraps the change to the table. It has to run the function before it
    // returns, because result is captured by reference and read straight afterwards.
    changeTable([&] { result = data::RecoveryJournal::apply(edits, workspace_); });
    QString text = QStringLiteral("Recovered %1 unsaved edits.").arg(static_cast<qulonglong>(result.applied));
    if (result.unmatched != 0)
        text += QStringLiteral(" %1 whose identifiers English.txt no longer has were left out.")
                    .arg(static_cast<qulonglong>(result.unmatched));
    emit status(text);
    // The journal is not removed after a recovery. The timer has writeNow write it again from the
    // workspace, so the recovered edits stay covered while they are unsaved.
    timer_.start();
}

}  // namespace torvel::ui
