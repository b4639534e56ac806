/*
 * Opens a folder for one command and throws a Failure when something the command needs is missing.
 * The constructor first gives the session its access and encoding choice, then checks the folder,
 * the reference file and the named languages, and only then loads the reference. The resulting
 * list of languages is what a command walks through.
 */
#include "cli/CommandFolder.h"

#include "cli/Arguments.h"

#include <system_error>

namespace torvel::cli {

namespace fs = std::filesystem;

namespace {

// Through the error_code a query that fails, for instance in a folder that may not be searched,
// counts as a missing file and throws nothing.
bool fileExists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// A missing path may set the error code as well, so not_found is tested before it to keep the
// wording the same on every system. An ordinary file sets neither and keeps the first reason.
void requireFolder(const fs::path& folder) {
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (fs::is_directory(status)) return;
    std::string reason = "Not a directory";
    if (status.type() == fs::file_type::not_found) reason = "No such file or directory";
    else if (ec) reason = ec.message();
    throw Failure("cannot work in " + folder.string() + ": " + reason);
}

// "French.txt" and "French" both name the language French.
std::string languageName(std::string_view argument) {
    // The name is joined to the folder later, so a slash could lead out of it.
    if (argument.find('/') != std::string_view::npos)
        throw Failure("'" + std::string(argument) + "' is a path; name a language file of the folder");
    return argument.ends_with(data::languageExtension) ? data::languageOf(argument) : std::string(argument);
}

}  // namespace

CommandFolder::CommandFolder(const fs::path& folder, const std::vector<std::string>& named,
                             const platform::IdentifierCollator& collator, const std::optional<std::string>& encoding,
                             Access access)
    : encoding_(encoding), session_(folder, collator) {
    // Both settings must be in place before the first read below, which already depends on the
    // chosen encoding.
    session_.setReadOnly(access == Access::ReadOnly);
    session_.setChosenEncodings(&encoding_);
    // An empty path has no status and would leave a gap in the messages, so "." takes its place in
    // both.
    const fs::path& shown = folder.empty() ? fs::path(".") : folder;
    requireFolder(shown);
    const std::string reference(data::referenceFileName);
    if (!fileExists(session_.folder() / reference)) throw Failure(reference + " not found in " + shown.string());
    findLanguages(named, shown);
    // The first language's file is read while English.txt is.
    if (!languages_.empty()) session_.readAhead(languages_.front());
    if (auto error = session_.reloadReference()) throw Failure(data::describe(*error));
}

std::optional<std::string> CommandFolder::EncodingOption::chosenEncoding(const fs::path& file) const {
    return file.filename() == data::referenceFileName ? std::nullopt : encoding_;
}

void CommandFolder::findLanguages(const std::vector<std::string>& named, const fs::path& shown) {
    if (named.empty()) {
        languages_ = session_.languages(data::Workspace::Reference::Omitted);
        return;
    }
    // Order and duplicates are kept: "French" and "French.txt" together put French in the list
    // twice.
    for (const std::string& argument : named) {
        languages_.push_back(languageName(argument));
        const std::string file = data::languageFileName(languages_.back());
        if (!fileExists(session_.folder() / file))
            throw Failure(file + " not found in " + shown.string());
    }
}

}  // namespace torvel::cli
