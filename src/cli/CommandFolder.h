// The folder a command works in, checked as a command line wants it (the
// folder, English.txt and every named language must exist) and set up as
// the window would be after start-up: English.txt loaded once for all the
// languages. The session itself is the data layer's Workspace.
#pragma once

#include "data/Workspace.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace torvel::platform { class IdentifierCollator; }

namespace torvel::cli {

class CommandFolder {
public:
    // `named` are the languages given on the command line ("French" or
    // "French.txt"); none means every language file of the folder but
    // English.txt. Throws Failure, before loading anything, for a folder
    // that is missing or is no folder, a missing English.txt, or a named
    // language whose file does not exist; then for an English.txt that
    // cannot be loaded. `encoding`, when given, is the encoding of every
    // language file (not of English.txt), whatever their bytes. A read-only
    // folder cannot save.
    enum class Access { ReadOnly, ReadWrite };
    CommandFolder(const std::filesystem::path& folder, const std::vector<std::string>& named,
                  const platform::IdentifierCollator& collator,
                  const std::optional<std::string>& encoding = std::nullopt, Access access = Access::ReadWrite);

    // The session keeps a pointer to the encoding option.
    CommandFolder(const CommandFolder&) = delete;
    CommandFolder& operator=(const CommandFolder&) = delete;

    // The language names to work on, in the order given or found.
    const std::vector<std::string>& languages() const { return languages_; }
    data::Workspace& session() { return session_; }
    const data::Workspace& session() const { return session_; }

private:
    // `shown` is the folder as the user named it, for messages.
    void findLanguages(const std::vector<std::string>& named, const std::filesystem::path& shown);

    // --encoding: the encoding of every language file, not of English.txt.
    class EncodingOption final : public data::ChosenEncodings {
    public:
        explicit EncodingOption(std::optional<std::string> encoding) : encoding_(std::move(encoding)) {}
        std::optional<std::string> chosenEncoding(const std::filesystem::path& file) const override;

    private:
        std::optional<std::string> encoding_;
    };

    EncodingOption encoding_;  // before session_, which asks it to its end
    data::Workspace session_;
    std::vector<std::string> languages_;
};

}  // namespace torvel::cli
