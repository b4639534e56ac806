// The command line of `torvel`:
//
//   torvel [-C DIR] COMMAND [OPTIONS] [LANGUAGE...]
//   torvel [-C DIR] mark-current [OPTIONS] LANGUAGE [ID...]
//   torvel [-C DIR] blame LANGUAGE ID
//   torvel merge-file BASE OURS THEIRS [PATH]
//   torvel textconv FILE
//   torvel [-C DIR] git-setup [FOLDER]
//   torvel [-C DIR] export --to FORMAT [LANGUAGE...] [-o FILE|DIR]
//   torvel [-C DIR] import FILE [--language NAME]
//
// Parsing only: nothing here looks at the file system.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::cli {

// A failure that ends the program with exit status 2 and its message on
// standard error: a usage error, or a folder or file that cannot be used.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Command {
    Help, Version, Stats, Check, Normalize, Encoding, Convert, Fill, MarkCurrent, Blame, MergeFile, Textconv, GitSetup,
    Export, Import
};

struct Invocation {
    Command command = Command::Help;
    std::filesystem::path folder;  // empty: the current folder
    bool json = false;    // stats, check
    bool strict = false;  // check: failed checks of a translation count as problems
    bool spelling = false;  // check: unknown words are findings too
    std::vector<std::string> languages;  // as given: "French" or "French.txt"; mark-current: one
    std::vector<std::string> identifiers;  // mark-current: the entries to mark, as typed; none for all;
                                           // blame: its one entry
    std::optional<std::string> encoding;  // --encoding: of the language files, as given
    std::string target;                   // convert --to: an encoding; export --to: a format's name
    std::vector<std::string> files;       // merge-file, textconv, git-setup, import: the operands
    std::optional<std::string> output;    // export -o: a file, or a folder for several languages
    std::optional<std::string> language;  // import --language
};

// `arguments` without the program's name. Throws Failure for a usage error.
Invocation parseArguments(const std::vector<std::string_view>& arguments);

// The text of --help.
std::string helpText();

}  // namespace torvel::cli
