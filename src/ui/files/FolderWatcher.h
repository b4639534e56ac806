// Watches the working folder for other programs: a ".txt" file added or
// removed changes the list of languages, and English.txt or the current
// language's file written anew is a change of the session's files. A file
// is changed only when it is no longer the one the session last read or
// wrote (its identity), so the window's own saves pass unnoticed, and one
// change is told once however many events the system sends for it. The
// file of the language also shown (View > Also Show Language) is watched
// too, and told apart: it is only read, so it is read again at once. The
// watch starts anew with every table the model reads.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include "platform/FileIdentity.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace torvel::data { class Workspace; }

namespace torvel::ui {

class TranslationModel;

class FolderWatcher : public QObject {
    Q_OBJECT
public:
    // Events are gathered this long before the folder is looked at.
    static constexpr int settleMs = 150;

    // Watches the folder and files of `workspace`, which `model` shows.
    FolderWatcher(const data::Workspace& workspace, const TranslationModel& model, QObject* parent);

    // Watches the files the workspace reads now, as well: after another
    // language is also shown, which changes no table.
    void watchFiles() { watchPaths(); }

signals:
    void languagesChanged();
    // The files another program changed, by name: "French.txt".
    void filesChanged(const QStringList& names);
    // Another program changed the file of the language also shown.
    void alsoShownChanged();

private:
    // Watches the workspace's folder and files as they are now: after a
    // folder is entered, a language chosen or the files reloaded.
    void rearm();
    void check();
    void watchPaths();
    // Whether the file is no longer what it was when read, and this change
    // was not told yet.
    bool changedSinceTold(const std::filesystem::path& path, const platform::FileIdentity& known);

    const data::Workspace& workspace_;  // not owned
    QFileSystemWatcher watcher_;
    QTimer settle_;
    std::vector<std::string> languages_;
    // What was on disk when a change was told, by path.
    std::map<std::filesystem::path, platform::FileIdentity> told_;
};

}  // namespace torvel::ui
