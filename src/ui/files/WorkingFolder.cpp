/*
 * Finds the folder a path stands for and checks that it can be entered, without entering it; the
 * first check that fails sets the error.
 */
#include "ui/files/WorkingFolder.h"

#include <cerrno>

#include <unistd.h>

namespace torvel::ui {

FolderChange findWorkingFolder(const std::filesystem::path& path) {
    FolderChange change{path, {}};
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path, ignored)) change.folder = path.parent_path();
    // A bare "French.txt" has an empty parent path, which means the current folder.
    if (change.folder.empty()) change.folder = ".";
    // The errors entering the folder would give: missing, no folder, or no
    // permission to search it.
    std::error_code statError;
    const auto status = std::filesystem::status(change.folder, statError);
    if (statError) {
        change.error = statError;
    } else if (!std::filesystem::is_directory(status)) {
        change.error = std::make_error_code(std::errc::not_a_directory);
    } else if (::access(change.folder.c_str(), X_OK) != 0) {
        change.error = std::error_code(errno, std::generic_category());
    }
    // Made absolute only on success; a failed folder keeps the spelling it was given. Dots are
    // resolved in the text alone, without following links.
    if (!change.error) change.folder = std::filesystem::absolute(change.folder, ignored).lexically_normal();
    return change;
}

}  // namespace torvel::ui
