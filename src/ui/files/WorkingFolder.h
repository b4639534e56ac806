// The working folder of the window: the folder given on the command line and
// the one chosen with Open Folder are found the same way. The process's own
// current folder is left alone; the session works with the absolute path.
#pragma once

#include <filesystem>
#include <system_error>

namespace torvel::ui {

struct FolderChange {
    std::filesystem::path folder;  // the folder found (absolute), or the one that cannot be used
    std::error_code error;
};

// The folder `path` names: `path` itself, or the folder that holds it when
// it is a file (a desktop hands over a file "opened with" the editor). A
// folder that does not exist, is no folder or may not be entered is an error.
FolderChange findWorkingFolder(const std::filesystem::path& path);

}  // namespace torvel::ui
