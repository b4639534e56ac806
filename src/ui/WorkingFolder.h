// The working folder: every file the window reads or writes is named relative
// to the process's current folder, so working in another folder means
// entering it. The folder given on the command line and the one chosen with
// Open Folder are entered the same way.
#pragma once

#include <filesystem>
#include <system_error>

namespace torvel::ui {

struct FolderChange {
    std::filesystem::path folder;  // the folder entered, or the one that could not be
    std::error_code error;
};

// Enters the folder `path` names: `path` itself, or the folder that holds it
// when it is a file (a desktop hands over a file "opened with" the editor).
FolderChange enterWorkingFolder(const std::filesystem::path& path);

}  // namespace torvel::ui
