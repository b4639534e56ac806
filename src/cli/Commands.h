// The commands of `torvel` and what they share. Each is a loop over the
// chosen languages of one CommandFolder, through forEachLanguage: a language
// file that cannot be loaded is reported on the error stream and skipped; the
// others still run. stats, normalize and fill are here; check is in
// CheckReport, encoding and convert in EncodingCommands, mark-current in
// MarkCurrent.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::data {
class Workspace;
struct MergeResult;
}  // namespace torvel::data

namespace torvel::cli {

class CommandFolder;

// Exit statuses.
inline constexpr int exitSuccess = 0;
inline constexpr int exitProblemsFound = 1;  // check: unmatched or missing entries, or with
                                             // --strict failed checks and outdated entries;
                                             // convert: a text the encoding cannot hold
inline constexpr int exitFailure = 2;        // usage, or a folder or file that cannot be used
// A run that meets several ends with the gravest: the highest.
static_assert(exitSuccess < exitProblemsFound && exitProblemsFound < exitFailure);

int runStats(CommandFolder& folder, bool json, std::ostream& out, std::ostream& err);
int runNormalize(CommandFolder& folder, std::ostream& err);
int runFill(CommandFolder& folder, std::ostream& out, std::ostream& err);

// Shared by the commands: "torvel: " and the message on one line; for those
// that write language files, the dropped lines of a merge and the refusal
// to `verb` ("normalize") English.txt, when a named language is it.
void reportFailure(std::ostream& err, const std::string& message);
void printUnmatched(std::ostream& err, const data::Workspace& session, const std::string& file,
                    const std::vector<std::string>& unmatched);
// The unmatched lines, then those a later line replaced and those after a
// NUL: every line of the file a save leaves out.
void printLinesNotKept(std::ostream& err, const data::Workspace& session, const std::string& file,
                       const data::MergeResult& merge);
std::optional<std::string> referenceAmongLanguages(const CommandFolder& folder, std::string_view verb);

// One language of the command's folder, just chosen in its session.
struct ChosenLanguage {
    const std::string& name;         // "French"
    const std::string& file;         // "French.txt"
    const data::MergeResult& merge;  // what the load found, without an error
};
// What a command does with a language once it is chosen; returns the exit
// status it earns.
using LanguageStep = std::function<int(const ChosenLanguage& chosen)>;
// A command that rewrites files also says that one it could not load was
// left as it is.
enum class CommandKind { Report, Rewrite };
// The loop of every command: each language of `folder` chosen in turn, in
// order, and handed to `step`. A language whose file cannot be loaded is
// reported on `err` and skipped with exit status 2; the others go on. A
// language whose record cannot be read is reported on `err` too, and goes
// on without it. Returns the highest status of them all.
int forEachLanguage(CommandFolder& folder, CommandKind kind, std::ostream& err, const LanguageStep& step);

// What a command that rewrites language files did to one chosen language.
enum class Rewrite { Save, Leave, Refused };
using RewriteStep = std::function<Rewrite(data::Workspace& session, const std::string& file)>;
// The loop of normalize, fill and convert: English.txt refused by any name,
// each language chosen, a file that could not be merged left alone, `step`
// applied, then the dropped lines reported and the file saved when it says
// Save. `done` hears of each file saved or left; Refused gives exit status 1.
int rewriteLanguages(CommandFolder& folder, std::string_view command, std::ostream& err, const RewriteStep& step,
                     const std::function<void(const std::string& file)>& done = {});

// The whole program: `arguments` without the program's name. Returns the
// exit status; every failure has been written to `err` as one line.
int run(const std::vector<std::string_view>& arguments, std::ostream& out, std::ostream& err);

}  // namespace torvel::cli
