#include "ui/window/StartPlace.h"

#include "ui/files/WorkingFolder.h"

#include "data/files/FileFormat.h"

#include <system_error>

namespace torvel::ui {

namespace {

// A folder that has gone, or lost its English.txt, is no longer the work
// the user left: the start goes on as if nothing was remembered.
std::optional<std::filesystem::path> reopenable(const std::filesystem::path& folder) {
    if (folder.empty()) return std::nullopt;
    const FolderChange found = findWorkingFolder(folder);
    std::error_code ignored;
    if (found.error || !std::filesystem::is_regular_file(found.folder / data::referenceFileName, ignored))
        return std::nullopt;
    return found.folder;
}

// "French" for a language file given as French.txt; none for English.txt,
// for any other file and for a folder.
std::string languageOfFile(const std::filesystem::path& argument) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(argument, ignored)) return {};
    const std::filesystem::path name = argument.filename();
    if (name.extension() != ".txt" || name == data::referenceFileName) return {};
    return name.stem().string();
}

bool isSameFolder(const std::filesystem::path& one, const std::filesystem::path& other) {
    std::error_code error;
    return !other.empty() && std::filesystem::equivalent(one, other, error) && !error;
}

}  // namespace

StartPlace findStartPlace(const std::optional<std::filesystem::path>& argument, const std::filesystem::path& folder,
                          const WindowMemory::LastWork& last) {
    if (!argument) {
        if (const auto reopened = reopenable(last.folder)) return {*reopened, last.language};
        return {folder, {}};
    }
    if (std::string language = languageOfFile(*argument); !language.empty()) return {folder, std::move(language)};
    return {folder, isSameFolder(folder, last.folder) ? last.language : std::string()};
}

}  // namespace torvel::ui
