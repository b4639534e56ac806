/*
 * Sets up the folder a command works in and owns the single table its languages are loaded into.
 * The constructor checks the folder, the reference file and the named languages in that order
 * before it loads the reference, and throws Failure at the first problem. Each later choose works
 * on that same table, so a reference obtained from table() follows the latest choice.
 */
#include "cli/Workspace.h"

#include "cli/Arguments.h"
#include "platform/FileSearch.h"

#include <system_error>

namespace torvel::cli {

namespace fs = std::filesystem;

namespace {

// With the error_code overload, a path that cannot be examined counts as absent instead of
// throwing a filesystem error.
bool fileExists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

void requireFolder(const fs::path& folder) {
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (fs::is_directory(status)) return;
    std::string reason = "Not a directory";
    // Tested before `ec`, so a missing folder gets this fixed wording and the system's message is
    // kept for other errors, such as denied access.
    if (status.type() == fs::file_type::not_found) reason = "No such file or directory";
    else if (ec) reason = ec.message();
    throw Failure("cannot work in " + folder.string() + ": " + reason);
}

// "French.txt" and "French" both name the language French.
std::string languageName(std::string_view argument) {
    // The name is later joined to the folder, and joining an absolute path would replace the
    // folder altogether.
    if (argument.find('/') != std::string_view::npos)
        throw Failure("'" + std::string(argument) + "' is a path; name a language file of the folder");
    if (argument.ends_with(data::languageExtension))
        argument.remove_suffix(data::languageExtension.size());
    return std::string(argument);
}

}  // namespace

// The collator is kept by reference, so it must outlive this object. An empty folder becomes "."
// before any check or message uses it.
Workspace::Workspace(fs::path folder, const std::vector<std::string>& named,
                     const platform::IdentifierCollator& collator)
    : folder_(folder.empty() ? fs::path(".") : std::move(folder)), collator_(collator) {
    requireFolder(folder_);
    const std::string reference(data::referenceFileName);
    if (!fileExists(folder_ / reference)) throw Failure(reference + " not found in " + folder_.string());
    findLanguages(named);
    data::initHeaders(table_);
    if (auto error = data::reloadReference(table_, folder_)) throw Failure(*error);
}

void Workspace::findLanguages(const std::vector<std::string>& named) {
    if (named.empty()) {
        // A folder holding nothing but the reference file gives an empty list, not a failure.
        for (const std::string& file : platform::findFiles(folder_, data::languageExtension))
            if (file != data::referenceFileName) languages_.push_back(languageName(file));
        return;
    }
    for (const std::string& argument : named) {
        languages_.push_back(languageName(argument));
        const std::string file = data::languageFileName(languages_.back());
        if (!fileExists(folder_ / file)) throw Failure(file + " not found in " + folder_.string());
    }
}

data::MergeResult Workspace::choose(std::string_view language) {
    return data::loadLanguage(table_, current_, language, folder_, collator_);
}

}  // namespace torvel::cli
