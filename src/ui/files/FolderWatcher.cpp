/*
 * Turns bursts of file system events into at most one look at the folder, and each look into
 * signals for what really differs. An event only restarts the timer; when it runs out, check()
 * renews the watches, compares the language list with the last one seen, and compares each file on
 * disk with the identity the workspace holds. What has been told is kept in told_, so the same
 * state on disk is not told twice. A replaced table goes through rearm(), which drops that memory
 * and starts from the workspace as it is then.
 */
#include "ui/files/FolderWatcher.h"

#include "ui/grid/TranslationModel.h"

#include "data/Workspace.h"

#include <QApplication>
#include <QFile>

namespace torvel::ui {

namespace {

QString pathText(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

}  // namespace

FolderWatcher::FolderWatcher(const data::Workspace& workspace, const TranslationModel& model, QObject* parent)
    : QObject(parent), workspace_(workspace) {
    settle_.setSingleShot(true);
    settle_.setInterval(settleMs);
    connect(&settle_, &QTimer::timeout, this, &FolderWatcher::check);
    // Starting a running timer begins its wait again: events at 0, 100 and 200 ms lead to one
    // look, at 350 ms.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&model, &TranslationModel::tableReplaced, this, &FolderWatcher::rearm);
}

void FolderWatcher::rearm() {
    told_.clear();
    // The list is taken anew here so that check() signals only what changes after this table was
    // read.
    languages_ = workspace_.languages(data::Workspace::Reference::Listed);
    const QStringList watched = watcher_.files() + watcher_.directories();
    // Qt warns when it is given an empty list to remove, as it would be on the first call.
    if (!watched.isEmpty()) watcher_.removePaths(watched);
    watchPaths();
}

// A file replaced by a rename is a new file that the watch lost: each look
// watches the paths again.
void FolderWatcher::watchPaths() {
    QStringList paths{pathText(workspace_.folder()), pathText(workspace_.reference().path)};
    if (workspace_.hasLanguage()) paths << pathText(workspace_.languageFile().path);
    if (!workspace_.alsoShown().language().empty()) paths << pathText(workspace_.alsoShown().path());
    // A missing file is skipped, not an error: the folder is watched too, so the file's return
    // brings another look, which adds it. The watcher is asked anew for each path, so a path
    // listed twice is added once.
    for (const QString& path : paths)
        if (!watcher_.files().contains(path) && !watcher_.directories().contains(path) && QFile::exists(path))
            watcher_.addPath(path);
}

void FolderWatcher::check() {
    // A reload under an open message box would stack another box on it:
    // the look waits until the box is answered.
    if (QApplication::activeModalWidget()) {
        // The timer is single-shot, so it must be started by hand; this repeats every settleMs
        // while the box is open, and no event is lost.
        settle_.start();
        return;
    }
    // The watches are renewed before the comparisons: a write that comes after a file was compared
    // then still raises an event.
    watchPaths();
    auto languages = workspace_.languages(data::Workspace::Reference::Listed);
    if (languages != languages_) {
        languages_ = std::move(languages);
        emit languagesChanged();
    }
    QStringList changed;
    std::vector<const data::FileFacts*> files{&workspace_.reference()};
    if (workspace_.hasLanguage()) files.push_back(&workspace_.languageFile());
    for (const data::FileFacts* file : files)
        if (changedSinceTold(file->path, file->identity)) changed << pathText(file->path.filename());
    if (!changed.isEmpty()) emit filesChanged(changed);
    // Until its read is taken, what is known of it is the last read's.
    const data::AlsoShownLanguage& also = workspace_.alsoShown();
    if (also.isShown() && !also.isReading() && changedSinceTold(also.path(), also.identity())) emit alsoShownChanged();
}

// Say the session read state A. When B appears on disk it is noted and told; a second event for B
// finds it in told_ and is silent; C is told again. If A comes back, the note is erased, so a
// later B counts as a new change.
bool FolderWatcher::changedSinceTold(const std::filesystem::path& path, const platform::FileIdentity& known) {
    if (platform::isUnchangedOnDisk(known, path)) {
        told_.erase(path);
        return false;
    }
    const platform::FileIdentity now = platform::identifyFile(path);
    const auto told = told_.find(path);
    if (told != told_.end() && told->second == now) return false;
    told_[path] = now;
    return true;
}

}  // namespace torvel::ui
