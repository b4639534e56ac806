// The folder a command works in, set up as the window would be after start-up:
// the headers written and English.txt loaded, once for all the languages.
// Choosing a language then gives the table the window shows for it.
#pragma once

#include "data/Operations.h"
#include "data/TranslationTable.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::platform { class IdentifierCollator; }

namespace torvel::cli {

class Workspace {
public:
    // `named` are the languages given on the command line ("French" or
    // "French.txt"); none means every language file of the folder but
    // English.txt. Throws Failure, before loading anything, for a folder
    // that is missing or is no folder, a missing English.txt, or a named
    // language whose file does not exist; then for an English.txt that
    // cannot be loaded.
    Workspace(std::filesystem::path folder, const std::vector<std::string>& named,
              const platform::IdentifierCollator& collator);

    // The language names to work on, in the order given or found.
    const std::vector<std::string>& languages() const { return languages_; }

    // Makes `language` the chosen one, as the Languages menu does.
    data::MergeResult choose(std::string_view language);

    const data::TranslationTable& table() const { return table_; }
    const std::filesystem::path& folder() const { return folder_; }
    // How the merge matched identifiers, for finding its lines again.
    const platform::IdentifierCollator& collator() const { return collator_; }

private:
    void findLanguages(const std::vector<std::string>& named);

    std::filesystem::path folder_;
    const platform::IdentifierCollator& collator_;
    std::vector<std::string> languages_;
    data::TranslationTable table_;
    std::string current_;
};

}  // namespace torvel::cli
