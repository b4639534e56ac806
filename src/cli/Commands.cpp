/*
 * Turns a command line into the work of one command and its exit status. run parses the arguments,
 * answers the commands that need no folder at once, and opens a CommandFolder for the others
 * except import. Statistics go through forEachLanguage, which makes one language after the other
 * the session's current one; normalize and fill go through rewriteLanguages, which builds on it
 * and adds the reference check, the save and the report of lines not kept. Exceptions derived from
 * std::exception end in run as one message on err.
 */
#include "cli/Commands.h"

#include "cli/Arguments.h"
#include "cli/CheckReport.h"
#include "cli/CommandFolder.h"
#include "cli/EncodingCommands.h"
#include "cli/ExchangeCommands.h"
#include "cli/Blame.h"
#include "cli/GitCommands.h"
#include "cli/MarkCurrent.h"
#include "cli/StatsOutput.h"
#include "cli/TerminalText.h"
#include "data/files/FileFormat.h"
#include "data/suggestions/IdenticalFill.h"
#include "platform/Files.h"
#include "platform/IdentifierCollator.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace torvel::cli {

// A message names files, folders and arguments as the system gave them:
// escaped whole, so none of them can drive the terminal. A part escaped
// already stays as it was.
void reportFailure(std::ostream& err, const std::string& message) {
    err << "torvel: " << terminalText(message, platform::TextCodec::forUserLocale()) << '\n';
}

// The words of the window's report of dropped lines, a line each.
void printUnmatched(std::ostream& err, const data::Workspace& session, const std::string& file,
                    const std::vector<std::string>& unmatched) {
    err << shownFile(file) << ": Some values were not found in original english file and were deleted:\n";
    // The lines are shown in the encoding of the session's current language file, so this has to
    // run before the next language is chosen.
    const platform::TextCodec& codec = session.languageFile().encoding.textCodec();
    for (const std::string& line : unmatched) err << terminalText(line, codec) << '\n';
}

// Each group prints only when it has lines, and a file without any prints nothing. The dotted i
// count says "of them" and so must follow the unmatched lines it refers to: with three unmatched
// lines of which one differs in its i, the list is followed by "1 of them differs".
void printLinesNotKept(std::ostream& err, const data::Workspace& session, const std::string& file,
                       const data::MergeResult& merge) {
    const platform::TextCodec& codec = session.languageFile().encoding.textCodec();
    if (!merge.unmatched.empty()) printUnmatched(err, session, file, merge.unmatched);
    if (!merge.dottedI.empty())
        err << shownFile(file) << ": " << merge.dottedI.size() << " of them "
            << (merge.dottedI.size() == 1 ? "differs" : "differ") << " from an entry only in a dotted or dotless i, which the "
            << terminalText(merge.dottedILocale, codec) << " locale tells apart\n";
    if (!merge.repeated.empty()) {
        err << shownFile(file) << ": These lines name an entry that a line before them named; the earlier texts were deleted:\n";
        for (const data::RepeatedLine& one : merge.repeated)
            err << terminalText(one.line, codec) << " (replaced: " << terminalText(one.replaced, codec) << ")\n";
    }
    if (!merge.unread.empty()) {
        err << shownFile(file) << ": A NUL byte on line " << merge.unread.nulLine
            << " ends the text; these lines after it were not read and were deleted:\n";
        for (const data::NumberedLine& line : merge.unread.lines) err << terminalText(line.text, codec) << '\n';
    }
}

// English.txt's lines after a NUL hold entries no language can have.
void printReferenceUnread(std::ostream& err, const data::Workspace& session) {
    // Unlike a language's unread lines, these are not called deleted, since the reference is not
    // rewritten. The codec is the reference's own, so no language needs to be chosen yet.
    const data::UnreadLines& unread = session.referenceUnread();
    if (unread.empty()) return;
    err << data::referenceFileName << ": A NUL byte on line " << unread.nulLine
        << " ends the text; these lines after it were not read:\n";
    const platform::TextCodec& codec = session.reference().encoding.textCodec();
    for (const data::NumberedLine& line : unread.lines) err << terminalText(line.text, codec) << '\n';
}

// Rewriting the reference would rewrite it from itself: a new header, and
// the later of two rows with one identifier emptied. Whatever names it (in
// another letter case where the file system ignores case, or through a link)
// refuses the whole command.
std::optional<std::string> referenceAmongLanguages(const CommandFolder& folder, std::string_view verb) {
    const std::filesystem::path reference = folder.session().folder() / data::referenceFileName;
    for (const std::string& language : folder.languages()) {
        const std::string file = data::languageFileName(language);
        // The files are compared, not their names, which is what finds a link or another letter
        // case.
        if (!platform::isSameFile(folder.session().folder() / file, reference)) continue;
        // For the verb "fill", English.txt itself gives "English.txt is the reference, not a
        // language to fill", while a French.txt that links to it gives "French.txt is English.txt;
        // it is the reference, not a language to fill".
        return (file == data::referenceFileName ? file : file + " is English.txt; it") +
               " is the reference, not a language to " + std::string(verb) + "; nothing was written.";
    }
    return std::nullopt;
}

// Runs the step on each language that loads and returns the worst status met. A language that
// fails to load gets its message and no step, and the loop goes on to the next.
int forEachLanguage(CommandFolder& folder, CommandKind kind, std::ostream& err, const LanguageStep& step) {
    int status = exitSuccess;
    for (const std::string& language : folder.languages()) {
        const std::string file = data::languageFileName(language);
        // From here until the next round the session's table, statistics and language file belong
        // to this language, so the step must finish its work with them before it returns.
        const data::MergeResult merge = folder.session().chooseLanguage(language);
        if (merge.error) {
            // A rewrite saved now would write the file without the texts it
            // holds, so it says that it did not.
            reportFailure(err, data::describe(*merge.error) +
                                   (kind == CommandKind::Rewrite ? " " + file + " was left as it is." : ""));
            status = exitFailure;
            continue;
        }
        // Set aside and written anew by the next save: said, never a failure.
        if (merge.recordError) reportFailure(err, data::describe(*merge.recordError));
        // The larger status wins, so a later success cannot hide an earlier problem:
        // exitProblemsFound followed by exitSuccess stays exitProblemsFound.
        status = std::max(status, step({language, file, merge}));
    }
    return status;
}

// Rows are gathered first and printed once, so that the output is a single table or JSON document.
// A language that could not be loaded has no row but still makes the status exitFailure.
int runStats(CommandFolder& folder, bool json, std::ostream& out, std::ostream& err) {
    std::vector<LanguageStatistics> rows;
    const int status = forEachLanguage(folder, CommandKind::Report, err, [&](const ChosenLanguage& chosen) {
        rows.push_back({chosen.name, folder.session().statistics()});
        return exitSuccess;
    });
    if (json)
        printStatsJson(out, rows);
    else
        printStatsTable(out, rows);
    return status;
}

// The reference check covers the whole list before any language is loaded, so a refusal leaves the
// other languages unwritten too. After that each language stands alone: a refused step or a failed
// save does not stop those after it.
int rewriteLanguages(CommandFolder& folder, std::string_view command, std::ostream& err, const RewriteStep& step,
                     const std::function<void(const std::string& file)>& done) {
    if (const auto refusal = referenceAmongLanguages(folder, command)) {
        reportFailure(err, *refusal);
        return exitFailure;
    }
    data::Workspace& session = folder.session();
    // The reference is the same for all languages, so its unread lines are told once, ahead of the
    // loop.
    printReferenceUnread(err, session);
    return forEachLanguage(folder, CommandKind::Rewrite, err, [&](const ChosenLanguage& chosen) {
        const Rewrite rewrite = step(session, chosen.file);
        if (rewrite == Rewrite::Refused) return exitProblemsFound;
        if (rewrite == Rewrite::Save) {
            if (const auto error = session.save()) {
                reportFailure(err, data::describe(*error));
                return exitFailure;
            }
            // Only a save that succeeded dropped them from the file.
            printLinesNotKept(err, session, chosen.file, chosen.merge);
        }
        // Reached after a successful save and after Rewrite::Leave, but not after a refusal or a
        // failed save. The function may be empty, as it is for runNormalize.
        if (done) done(chosen.file);
        return exitSuccess;
    });
}

// Loading has already merged the file with the reference, so the step has nothing to change and
// asks only for the save.
int runNormalize(CommandFolder& folder, std::ostream& err) {
    return rewriteLanguages(folder, "normalize", err, [](data::Workspace&, const std::string&) {
        return Rewrite::Save;
    });
}

// A file with nothing to fill is left as it is.
int runFill(CommandFolder& folder, std::ostream& out, std::ostream& err) {
    // Carries the count from fill to report; both run for one language before the next overwrites
    // it.
    std::size_t filled = 0;
    auto fill = [&filled](data::Workspace& session, const std::string&) {
        // The list of fills is complete before the first one is set, so the table does not change
        // while it is being searched.
        const std::vector<data::FilledTranslation> fills = data::fillFromIdenticalEnglish(session.table());
        for (const data::FilledTranslation& one : fills) session.setTranslation(one.row, one.translation);
        filled = fills.size();
        return fills.empty() ? Rewrite::Leave : Rewrite::Save;
    };
    // Also runs for a file left as it is, which then reads "filled 0 entries"; a count of one
    // gives "filled 1 entry".
    auto report = [&](const std::string& file) {
        out << shownFile(file) << ": filled " << filled << (filled == 1 ? " entry" : " entries")
            << " from identical English texts\n";
    };
    return rewriteLanguages(folder, "fill", err, fill, report);
}

int run(const std::vector<std::string_view>& arguments, std::ostream& out, std::ostream& err) {
    try {
        // Parsing stands inside the try block, so a Failure over the arguments is reported like
        // any other.
        const Invocation invocation = parseArguments(arguments);
        switch (invocation.command) {
        case Command::Help:
            out << helpText();
            return exitSuccess;
        case Command::Version:
            out << "torvel (Torvel Translator) " TORVEL_VERSION "\n";
            return exitSuccess;
        // These work on the files they are given, with no English.txt.
        case Command::MergeFile: return runMergeFile(invocation.files, err);
        case Command::Textconv: return runTextconv(invocation.files, out);
        case Command::GitSetup: return runGitSetup(invocation.folder, invocation.files, out);
        default:
            break;
        }
        const std::optional<std::string> encoding = knownEncoding(invocation.encoding);
        // It learns its language from the file it imports.
        if (invocation.command == Command::Import)
            return runImport(invocation.folder, invocation.files.front(), invocation.language, encoding, out, err);
        // Only convert has an encoding as its target. Export hands the same field on as it stands,
        // so it must not be looked up here; for every command but convert the lookup gets nullopt.
        const std::optional<std::string> target = knownEncoding(
            invocation.command == Command::Convert ? std::optional(invocation.target) : std::nullopt);
        // The reports never write a file.
        const bool reports = invocation.command == Command::Stats || invocation.command == Command::Check ||
                             invocation.command == Command::Encoding || invocation.command == Command::Blame ||
                             invocation.command == Command::Export;
        // A command that is not in the list above gets write access, so a new report has to be
        // added there to be held to reading.
        CommandFolder folder(invocation.folder, invocation.languages, platform::IdentifierCollator::forUserLocale(),
                             encoding, reports ? CommandFolder::Access::ReadOnly : CommandFolder::Access::ReadWrite);
        // Whatever has no case here or in the first switch runs as normalize, which rewrites
        // files; a new command therefore needs a case of its own.
        switch (invocation.command) {
        case Command::Stats: return runStats(folder, invocation.json, out, err);
        case Command::Check:
            return runCheck(folder, invocation.strict, out, err,
                            invocation.spelling ? Spelling::Check : Spelling::Leave,
                            invocation.json ? Format::Json : Format::Text);
        case Command::Encoding: return runEncoding(folder, out, err);
        // The target is dereferenced without a test, which relies on the lookup above having been
        // given a value for convert.
        case Command::Convert: return runConvert(folder, platform::TextCodec::forEncoding(*target), err);
        case Command::Fill: return runFill(folder, out, err);
        case Command::MarkCurrent: return runMarkCurrent(folder, invocation.identifiers, out, err);
        // Blame takes the first identifier alone, so the list must not be empty by now.
        case Command::Blame: return runBlame(folder, invocation.identifiers.front(), out, err);
        case Command::Export: return runExport(folder, invocation.target, invocation.output, out, err);
        default: return runNormalize(folder, err);
        }
    } catch (const std::exception& failure) {
        // Failure, and anything unforeseen (out of memory): one line, status 2.
        reportFailure(err, failure.what());
        return exitFailure;
    }
}

}  // namespace torvel::cli
