/*
 * Makes a path's folder the process's current one and hands back any failure as an error code
 * instead of throwing.
 */
#include "ui/WorkingFolder.h"

namespace torvel::ui {

FolderChange enterWorkingFolder(const std::filesystem::path& path) {
    FolderChange change{path, {}};
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path, ignored)) change.folder = path.parent_path();
    // A bare file name such as "French.txt" has an empty parent path, which could not be entered.
    if (change.folder.empty()) change.folder = ".";
    std::filesystem::current_path(change.folder, change.error);
    return change;
}

}  // namespace torvel::ui
