/*
 * Writes the unsaved edits to a journal once they pause, and brings back the edits of journals
 * left behind. Edits restart a timer that ends in writeNow(), which writes the journal, or removes
 * it when the workspace has no edits. offerRecovery() asks about each journal found; recover()
 * applies its edits, keeps the old journal in taken_ and writes at once. The old journals are
 * deleted only when this window's own journal was written or the edits ended, so a failed write
 * loses nothing. Without a language or a state folder, nothing is written or offered.
 */
#include "ui/files/RecoveryKeeper.h"

#include "ui/common/ApplicationTitle.h"
#include "ui/common/Figures.h"
#include "ui/common/Messages.h"
#include "ui/common/TextConversion.h"
#include "ui/grid/TranslationModel.h"

#include "data/files/FileFormat.h"
#include "data/Workspace.h"
#include "platform/Files.h"

#include <QDateTime>
#include <QLocale>
#include <QWidget>

namespace torvel::ui {

RecoveryKeeper::RecoveryKeeper(data::Workspace& workspace, const TranslationModel& model, Messages& messages,
                               const platform::TextCodec& codec, std::filesystem::path stateFolder, QWidget* window)
    : QObject(window), workspace_(workspace), messages_(messages), codec_(codec),
      stateFolder_(std::move(stateFolder)), window_(window) {
    // Each edit begins the wait again: edits at 0, 1.5 and 3 s give one write, at 5 s.
    timer_.setSingleShot(true);
    timer_.setInterval(writeDelayMs);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
    connect(&model, &TranslationModel::cellEdited, this, &RecoveryKeeper::edited);
    connect(&model, &TranslationModel::statesChanged, this, &RecoveryKeeper::edited);
}

void RecoveryKeeper::edited() {
    timer_.start();
}

void RecoveryKeeper::editsEnded() {
    // Stopped first, so that no write planned for the ended edits follows. The journal object
    // itself stays, for the next edits of the same folder and language.
    timer_.stop();
    if (journal_) journal_->remove();
    dropTaken();
}

void RecoveryKeeper::dropTaken() {
    for (data::LeftJournal& taken : taken_) taken.remove();
    taken_.clear();
}

void RecoveryKeeper::offerRecovery(const TableChange& changeTable) {
    if (!workspace_.hasLanguage() || stateFolder_.empty()) return;
    // The list found lives until the loop ends, so journals still to be asked about stay held
    // meanwhile. One that is recovered is moved into taken_ and outlives the loop.
    for (data::LeftJournal& left :
         data::RecoveryJournal::findLeft(stateFolder_, workspace_.folder(), workspace_.language())) {
        switch (messages_.askRecover(window_, applicationTitle(), question(left.edits))) {
        case RecoverAnswer::Recover: recover(left, changeTable); break;
        case RecoverAnswer::Discard: left.remove(); break;
        case RecoverAnswer::Later: break;  // unlocked and kept as it is
        }
    }
}

void RecoveryKeeper::writeNow() {
    // Callers may come here without the timer; a pending write would only repeat this one.
    timer_.stop();
    data::RecoveryJournal* current = journal();
    if (!current) return;
    // Edits can be gone without a save, as when they are undone by hand. The journals in taken_
    // are not touched here; they wait for a successful write or for editsEnded().
    if (!workspace_.isModified()) {
        current->remove();
        return;
    }
    const int error = current->write(workspace_, QDateTime::currentSecsSinceEpoch());
    if (error == 0) {
        failureTold_ = false;
        // Only now are the recovered edits on disk in this window's own journal, so the old ones
        // may go.
        dropTaken();
    } else if (!failureTold_) {
        // The timer tries again after each pause in the edits; without this flag a full disk would
        // bring the same message every time.
        failureTold_ = true;
        emit status(tr("The unsaved edits cannot be kept for recovery: %1.")
                        .arg(QString::fromLocal8Bit(platform::systemErrorText(error))));
    }
}

std::filesystem::path RecoveryKeeper::journalPath() const {
    return journal_ ? journal_->path() : std::filesystem::path();
}

// Made for the folder and language current at the first write; the edits of
// another folder or language were saved or discarded before it became current.
data::RecoveryJournal* RecoveryKeeper::journal() {
    if (!workspace_.hasLanguage() || stateFolder_.empty()) return nullptr;
    // The journal knows its language but its folder is compared through journalFolder_: French in
    // one folder and French in another need different journals.
    if (!journal_ || journalFolder_ != workspace_.folder() || journal_->language() != workspace_.language()) {
        if (journal_) journal_->remove();
        journal_.emplace(stateFolder_, workspace_.folder(), workspace_.language(), session_);
        journalFolder_ = workspace_.folder();
    }
    // The pointer holds only until the next call that makes a new journal, so it is used at once
    // and not stored.
    return &*journal_;
}

// "French.txt has unsaved edits from 16 Dec 2026 14:03 (12 entries). Recover them?"
QString RecoveryKeeper::question(const data::RecoveredEdits& edits) const {
    const QString file = toQString(codec_, data::languageFileName(workspace_.language()));
    const QString when = interfaceLocale().toString(QDateTime::fromSecsSinceEpoch(edits.writtenAt),
                                               QStringLiteral("d MMM yyyy HH:mm"));
    const auto count = static_cast<qulonglong>(edits.entries.size());
    QString text = tr("%1 has unsaved edits from %2 (%3 %4).")
                       .arg(file, when)
                       .arg(count)
                       .arg(count == 1 ? tr("entry") : tr("entries"));
    // The file as it is now was just loaded; the bytes tell whether it is
    // the one the edits were made on.
    const platform::FileIdentity& now = workspace_.languageFile().identity;
    // A file written again with the same bytes does not count as changed; one that appeared or
    // vanished since the edits does.
    if (now.exists != edits.file.exists || now.size != edits.file.size || now.hash != edits.file.hash)
        text += tr(" %1 was changed since then.").arg(file);
    return text + tr(" Recover them?");
}

void RecoveryKeeper::recover(data::LeftJournal& left, const TableChange& changeTable) {
    data::RecoveryResult result;
    // The result is filled through a reference to this local, so changeTable must run the function
    // before it returns.
    changeTable([&] { result = data::RecoveryJournal::apply(left.edits, workspace_); });
    QString text = tr("Recovered %1 unsaved edits.").arg(static_cast<qulonglong>(result.applied));
    // Read after the edits were applied, since applying them may convert the file: the message
    // names the encoding it has now.
    const QString encoding = QString::fromStdString(workspace_.languageFile().encoding.name());
    if (result.conversionRefused)
        text += tr(" The conversion to %1 could not be done again.")
                    .arg(QString::fromStdString(left.edits.encoding));
    if (result.unmatched != 0)
        text += tr(" %1 whose identifiers English.txt no longer has were left out.")
                    .arg(static_cast<qulonglong>(result.unmatched));
    // Only the first entry that failed is named: with 3 of them the text ends in "and 2 more",
    // with 1 in nothing.
    if (result.unencodable != 0)
        text += tr(" %1 cannot hold \"%2\" of %3%4.")
                    .arg(encoding, QString::fromUcs4(&result.unencodableCharacter, 1),
                         toQString(codec_, result.firstUnencodable),
                         result.unencodable == 1
                             ? QString()
                             : tr(" and %1 more").arg(static_cast<qulonglong>(result.unencodable - 1)));
    emit status(text);
    // The journal is moved only after its last use above, and before writeNow(), which deletes
    // what is in taken_ when the write succeeds. If the write fails, the old journal remains as
    // the only copy on disk.
    taken_.push_back(std::move(left));
    writeNow();
}

}  // namespace torvel::ui
