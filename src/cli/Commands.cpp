#include "cli/Commands.h"

#include "cli/Arguments.h"
#include "cli/EncodingCommands.h"
#include "cli/SpellingCheck.h"
#include "cli/StatsOutput.h"
#include "cli/TerminalText.h"
#include "cli/Workspace.h"
#include "data/checks/Checks.h"
#include "data/files/Diagnostics.h"
#include "data/files/FileFormat.h"
#include "data/suggestions/IdenticalFill.h"
#include "data/progress/Statistics.h"
#include "platform/Files.h"
#include "platform/Encodings.h"
#include "platform/IdentifierCollator.h"
#include "platform/Speller.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace torvel::cli {

namespace {

const platform::TextCodec& referenceCodec(const data::Workspace& session) {
    return session.reference().encoding.textCodec();
}

const platform::TextCodec& languageCodec(const data::Workspace& session) {
    return session.languageFile().encoding.textCodec();
}

// A file's name as the terminal shows it.
std::string shownFile(std::string_view name) {
    return terminalText(name, platform::TextCodec::forUserLocale());
}

// A finding of `check` on one line of a language file. The texts are as
// the terminal shows them; `--json` writes the same words.
struct Diagnostic {
    std::size_t line;  // from 1; 0 when it cannot be told, or the file has no line for it
    std::string message;  // all that the line says after "FILE:LINE: "
    std::string_view kind;  // for scripts: "unmatched", "check", "missing" ...
    // The entry it is about, as a JSON string; empty for a line that names none.
    std::string identifier = {};
    // What it says of the entry, without the identifier; the message when empty.
    std::string detail = {};
};

// The JSON string of an identifier read in `codec`.
std::string jsonIdentifier(std::string_view identifier, const platform::TextCodec& codec) {
    return jsonString(identifier, codec);
}

// The translations that fail a check, row by row, with what differs. An
// entry accepted as it is fails on purpose: it is not one of them.
struct FailedRow {
    std::size_t row;
    std::vector<data::CheckFinding> findings;
};

std::vector<FailedRow> failedRows(const data::Workspace& session) {
    const data::TranslationTable& table = session.table();
    const platform::TextCodec& englishCodec = referenceCodec(session);
    const platform::TextCodec& translationCodec = languageCodec(session);
    std::vector<FailedRow> failed;
    for (std::size_t row = data::firstEntryRow; row < table.rowCount(); ++row) {
        const std::string_view english = table.cell(data::EnglishColumn, row);
        const std::string_view translation = table.cell(data::TranslationColumn, row);
        // The verdict alone first: the messages are built for failures only.
        if (!data::passesChecks(english, englishCodec, translation, translationCodec) && !session.isAccepted(row))
            failed.push_back({row, data::checkTranslation(english, englishCodec, translation, translationCodec)});
    }
    return failed;
}

std::size_t findingCount(const std::vector<FailedRow>& failed) {
    std::size_t count = 0;
    for (const FailedRow& row : failed) count += row.findings.size();
    return count;
}

// An identifier in double quotes, so that grep '"MENU_OPEN"' finds the lines
// of that entry and of no other, and an empty identifier still shows.
std::string quoted(std::string_view identifier, const platform::TextCodec& codec) {
    return "\"" + terminalText(identifier, codec) + "\"";
}

// The note for unmatched lines a Turkish or Azerbaijani collation keeps apart.
std::string dottedINote(const std::string& locale) {
    return "it differs from an entry only in a dotted or dotless i, which the " + locale + " locale tells apart";
}

void addUnmatched(std::vector<Diagnostic>& diagnostics, std::string_view fileText,
                  const data::Workspace& session, const data::MergeResult& merge) {
    const std::vector<std::string>& unmatched = merge.unmatched;
    const std::vector<std::size_t> lines = data::unmatchedLineNumbers(fileText, unmatched);
    auto dotted = merge.dottedI.begin();
    for (std::size_t i = 0; i < unmatched.size(); ++i) {
        const std::string_view identifier = data::splitEntry(unmatched[i]).identifier;
        std::string message = "unmatched identifier " + quoted(identifier, languageCodec(session));
        if (dotted != merge.dottedI.end() && *dotted == i) {
            message += " (" + dottedINote(merge.dottedILocale) + ")";
            ++dotted;
        }
        diagnostics.push_back(
            {lines[i], std::move(message), "unmatched", jsonIdentifier(identifier, languageCodec(session))});
    }
}

void addUnread(std::vector<Diagnostic>& diagnostics, const data::UnreadLines& unread,
               const platform::TextCodec& codec) {
    for (const data::NumberedLine& line : unread.lines)
        diagnostics.push_back({line.line,
                               "line not read (a NUL byte on line " + std::to_string(unread.nulLine) +
                                   " ends the text): " + terminalText(line.text, codec),
                               "not read"});
}

void addRepeated(std::vector<Diagnostic>& diagnostics, std::string_view fileText,
                 const data::Workspace& session, const std::vector<data::RepeatedLine>& repeated) {
    std::vector<std::string> lines;
    for (const data::RepeatedLine& one : repeated) lines.push_back(one.line);
    const std::vector<std::size_t> numbers = data::unmatchedLineNumbers(fileText, lines);
    for (std::size_t i = 0; i < repeated.size(); ++i) {
        const std::string_view identifier = data::splitEntry(repeated[i].line).identifier;
        diagnostics.push_back({numbers[i],
                               quoted(identifier, languageCodec(session)) +
                                   " named again: this line's text replaces \"" +
                                   terminalText(repeated[i].replaced, languageCodec(session)) + "\" of an earlier line",
                               "repeated", jsonIdentifier(identifier, languageCodec(session))});
    }
}

// The rows whose translation is missing, as the figures count them.
std::vector<std::size_t> missingRows(const data::TranslationTable& table) {
    std::vector<std::size_t> missing;
    for (std::size_t row = data::firstEntryRow; row < table.rowCount(); ++row)
        if (data::classify(table.cell(data::IdentColumn, row), table.cell(data::EnglishColumn, row),
                           table.cell(data::TranslationColumn, row)) == data::CellState::Missing)
            missing.push_back(row);
    return missing;
}

// The findings on entries: failed checks, unknown words and missing
// translations. A missing entry the file has no line for gets line 0, so
// it comes after the others, in English.txt's order.
void addEntryFindings(std::vector<Diagnostic>& diagnostics, std::string_view fileText,
                      const data::Workspace& session, const std::vector<FailedRow>& failed,
                      const std::vector<UnknownWord>& unknownWords, const std::vector<std::size_t>& missing) {
    if (failed.empty() && unknownWords.empty() && missing.empty()) return;
    const data::TranslationTable& table = session.table();
    const std::vector<std::size_t> lines = data::translationLineNumbers(
        fileText, table, session.collator(), referenceCodec(session), languageCodec(session));
    // The identifier of the row, as English.txt spells it: the entry the
    // window shows and normalize writes, whatever letter case the line has.
    auto add = [&](std::size_t row, std::string_view kind, std::string detail) {
        const std::string_view identifier = table.cell(data::IdentColumn, row);
        diagnostics.push_back({lines[row], quoted(identifier, referenceCodec(session)) + ": " + detail, kind,
                               jsonIdentifier(identifier, referenceCodec(session)), std::move(detail)});
    };
    for (const FailedRow& row : failed)
        for (const data::CheckFinding& finding : row.findings)
            add(row.row, "check", terminalText(finding.message, platform::TextCodec::forEncoding("UTF-8")));
    for (const UnknownWord& unknown : unknownWords) add(unknown.row, "spelling", unknown.message);
    for (const std::size_t row : missing) add(row, "missing", "missing translation");
}

// Every finding on one language file, in line order; one whose line cannot
// be told comes last.
std::vector<Diagnostic> diagnosticsFor(const data::Workspace& session, const std::string& file,
                                       const data::MergeResult& merge,
                                       const std::vector<FailedRow>& failed,
                                       const std::vector<UnknownWord>& unknownWords,
                                       const std::vector<std::size_t>& missing) {
    if (merge.unmatched.empty() && merge.repeated.empty() && merge.unread.empty() && failed.empty() &&
        unknownWords.empty() && missing.empty())
        return {};
    // The merge does not say where the lines were; read the file again to
    // find them.
    const platform::FileContents contents = platform::readWholeFile(session.folder() / file);
    std::vector<Diagnostic> diagnostics;
    addUnmatched(diagnostics, contents.bytes, session, merge);
    addRepeated(diagnostics, contents.bytes, session, merge.repeated);
    addUnread(diagnostics, merge.unread, languageCodec(session));
    addEntryFindings(diagnostics, contents.bytes, session, failed, unknownWords, missing);
    auto position = [](const Diagnostic& d) { return d.line == 0 ? static_cast<std::size_t>(-1) : d.line; };
    std::stable_sort(diagnostics.begin(), diagnostics.end(),
                     [&](const Diagnostic& a, const Diagnostic& b) { return position(a) < position(b); });
    return diagnostics;
}

void printDiagnostic(std::ostream& out, const std::string& file, const Diagnostic& diagnostic) {
    out << shownFile(file) << ':';
    if (diagnostic.line != 0) out << diagnostic.line << ':';
    out << ' ' << diagnostic.message << '\n';
}

// The findings of `check --json`, one object a line inside one array, so
// that a script reads them whole and a person can still grep them. The
// texts are those of the terminal (escaped as it escapes them) in JSON's
// ASCII: the output is valid UTF-8 whatever the files hold.
class JsonFindings {
public:
    explicit JsonFindings(std::ostream& out) : out_(out) { out_ << '['; }
    JsonFindings(const JsonFindings&) = delete;
    JsonFindings& operator=(const JsonFindings&) = delete;
    ~JsonFindings() { out_ << (first_ ? "]\n" : "\n]\n"); }

    void add(const std::string& file, const Diagnostic& diagnostic) {
        out_ << (first_ ? "\n" : ",\n") << "  {\"file\": " << jsonString(shownFile(file)) << ", \"line\": ";
        if (diagnostic.line == 0)
            out_ << "null";
        else
            out_ << diagnostic.line;
        out_ << ", \"identifier\": " << (diagnostic.identifier.empty() ? "null" : diagnostic.identifier)
             << ", \"kind\": " << jsonString(diagnostic.kind) << ", \"message\": "
             << jsonString(diagnostic.detail.empty() ? diagnostic.message : diagnostic.detail) << '}';
        first_ = false;
    }

private:
    std::ostream& out_;
    bool first_ = true;
};

// Where the findings go: lines for people, or the JSON array.
class FindingOutput {
public:
    FindingOutput(std::ostream& out, bool json) : out_(out) {
        if (json) json_.emplace(out);
    }
    void add(const std::string& file, const Diagnostic& diagnostic) {
        if (json_)
            json_->add(file, diagnostic);
        else
            printDiagnostic(out_, file, diagnostic);
    }
    // The summaries are for people; the JSON has the findings alone.
    std::ostream* summaries() { return json_ ? nullptr : &out_; }

private:
    std::ostream& out_;
    std::optional<JsonFindings> json_;
};

}  // namespace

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
    for (const std::string& line : unmatched) err << terminalText(line, languageCodec(session)) << '\n';
}

void printLinesNotKept(std::ostream& err, const data::Workspace& session, const std::string& file,
                       const data::MergeResult& merge) {
    const platform::TextCodec& codec = languageCodec(session);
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
    const data::UnreadLines& unread = session.referenceUnread();
    if (unread.empty()) return;
    err << data::referenceFileName << ": A NUL byte on line " << unread.nulLine
        << " ends the text; these lines after it were not read:\n";
    for (const data::NumberedLine& line : unread.lines)
        err << terminalText(line.text, referenceCodec(session)) << '\n';
}

// Rewriting the reference would rewrite it from itself: a new header, and
// the later of two rows with one identifier emptied. Whatever names it (in
// another letter case where the file system ignores case, or through a link)
// refuses the whole command.
std::optional<std::string> referenceAmongLanguages(const Workspace& workspace, std::string_view verb) {
    const std::filesystem::path reference = workspace.session().folder() / data::referenceFileName;
    for (const std::string& language : workspace.languages()) {
        const std::string file = data::languageFileName(language);
        if (!platform::isSameFile(workspace.session().folder() / file, reference)) continue;
        return (file == data::referenceFileName ? file : file + " is English.txt; it") +
               " is the reference, not a language to " + std::string(verb) + "; nothing was written.";
    }
    return std::nullopt;
}

int runStats(Workspace& workspace, bool json, std::ostream& out, std::ostream& err) {
    int status = exitSuccess;
    std::vector<LanguageStatistics> rows;
    data::Workspace& session = workspace.session();
    for (const std::string& language : workspace.languages()) {
        const data::MergeResult merge = session.chooseLanguage(language);
        if (merge.error) {
            reportFailure(err, data::describe(*merge.error));
            status = exitFailure;
            continue;
        }
        rows.push_back({language, session.statistics()});
    }
    if (json)
        printStatsJson(out, rows);
    else
        printStatsTable(out, rows);
    return status;
}

int runCheck(Workspace& workspace, bool strict, std::ostream& out, std::ostream& err, Spelling spelling,
             Format format) {
    int status = exitSuccess;
    FindingOutput findings(out, format == Format::Json);
    data::Workspace& session = workspace.session();
    std::optional<platform::Speller> speller;
    if (spelling == Spelling::Check) speller.emplace();
    if (const data::UnreadLines& unread = session.referenceUnread(); !unread.empty()) {
        std::vector<Diagnostic> diagnostics;
        addUnread(diagnostics, unread, referenceCodec(session));
        for (const Diagnostic& diagnostic : diagnostics) findings.add(std::string(data::referenceFileName), diagnostic);
        status = exitProblemsFound;
    }
    for (const std::string& language : workspace.languages()) {
        const std::string file = data::languageFileName(language);
        const data::MergeResult merge = session.chooseLanguage(language);
        if (merge.error) {
            reportFailure(err, data::describe(*merge.error));
            status = exitFailure;
            continue;
        }
        const std::vector<FailedRow> failed = failedRows(session);
        std::vector<UnknownWord> unknown;
        if (speller) {
            if (const auto missing = chooseDictionary(*speller, language)) reportFailure(err, *missing);
            unknown = unknownWords(session, *speller);
        }
        const std::vector<std::size_t> missing = missingRows(session.table());
        for (const Diagnostic& diagnostic : diagnosticsFor(session, file, merge, failed, unknown, missing))
            findings.add(file, diagnostic);

        const data::Statistics& figures = session.statistics();
        const std::size_t failedChecks = findingCount(failed);
        // Failed checks are warnings: a translator may have good reason to
        // drop a colon. --strict makes them count for a build that wants none.
        const bool problems = !merge.unmatched.empty() || !merge.repeated.empty() || !merge.unread.empty() ||
                              figures.missing != 0 || (strict && failedChecks + unknown.size() != 0);
        if (problems) status = std::max(status, exitProblemsFound);
        std::ostream* summary = findings.summaries();
        if (!summary) continue;
        *summary << shownFile(file) << ": " << figures.entries << " entries, " << merge.unmatched.size()
            << " unmatched, " << figures.missing << " missing, " << figures.unchanged << " unchanged, "
            << failedChecks << " failed checks";
        // A language without a dictionary has no count to give.
        if (speller && speller->isReady()) *summary << ", " << unknown.size() << (unknown.size() == 1 ? " unknown word" : " unknown words");
        // Only when there are any, so the line of a language without
        // acceptances reads as it always did.
        if (figures.accepted != 0) *summary << ", " << figures.accepted << " accepted";
        // Lines lost at the next save, as unmatched ones are.
        if (!merge.repeated.empty()) *summary << ", " << merge.repeated.size() << " repeated";
        if (!merge.unread.empty()) *summary << ", " << merge.unread.lines.size() << " not read";
        *summary << '\n';
    }
    return status;
}

int rewriteLanguages(Workspace& workspace, std::string_view command, std::ostream& err, const RewriteStep& step,
                     const std::function<void(const std::string& file)>& done) {
    if (const auto refusal = referenceAmongLanguages(workspace, command)) {
        reportFailure(err, *refusal);
        return exitFailure;
    }
    int status = exitSuccess;
    data::Workspace& session = workspace.session();
    printReferenceUnread(err, session);
    for (const std::string& language : workspace.languages()) {
        const std::string file = data::languageFileName(language);
        const data::MergeResult merge = session.chooseLanguage(language);
        if (merge.error) {
            // Saving now would write a file without the texts it holds.
            reportFailure(err, data::describe(*merge.error) + " " + file + " was left as it is.");
            status = exitFailure;
            continue;
        }
        const Rewrite rewrite = step(session, file);
        if (rewrite == Rewrite::Refused) {
            status = std::max(status, exitProblemsFound);
            continue;
        }
        if (rewrite == Rewrite::Save) {
            if (const auto error = session.save()) {
                reportFailure(err, data::describe(*error));
                status = exitFailure;
                continue;
            }
            // Only a save that succeeded dropped them from the file.
            printLinesNotKept(err, session, file, merge);
        }
        if (done) done(file);
    }
    return status;
}

int runNormalize(Workspace& workspace, std::ostream& err) {
    return rewriteLanguages(workspace, "normalize", err, [](data::Workspace&, const std::string&) {
        return Rewrite::Save;
    });
}

// A file with nothing to fill is left as it is.
int runFill(Workspace& workspace, std::ostream& out, std::ostream& err) {
    std::size_t filled = 0;
    auto fill = [&filled](data::Workspace& session, const std::string&) {
        const std::vector<data::FilledTranslation> fills = data::fillFromIdenticalEnglish(session.table());
        for (const data::FilledTranslation& one : fills) session.setTranslation(one.row, one.translation);
        filled = fills.size();
        return fills.empty() ? Rewrite::Leave : Rewrite::Save;
    };
    auto report = [&](const std::string& file) {
        out << shownFile(file) << ": filled " << filled << (filled == 1 ? " entry" : " entries")
            << " from identical English texts\n";
    };
    return rewriteLanguages(workspace, "fill", err, fill, report);
}

int run(const std::vector<std::string_view>& arguments, std::ostream& out, std::ostream& err) {
    try {
        const Invocation invocation = parseArguments(arguments);
        switch (invocation.command) {
        case Command::Help:
            out << helpText();
            return exitSuccess;
        case Command::Version:
            out << "torvel (Torvel Translator) " TORVEL_VERSION "\n";
            return exitSuccess;
        default:
            break;
        }
        const std::optional<std::string> encoding = knownEncoding(invocation.encoding);
        const std::optional<std::string> target = knownEncoding(
            invocation.command == Command::Convert ? std::optional(invocation.target) : std::nullopt);
        // The reports never write a file.
        const bool reports = invocation.command == Command::Stats || invocation.command == Command::Check ||
                             invocation.command == Command::Encoding;
        Workspace workspace(invocation.folder, invocation.languages, platform::IdentifierCollator::forUserLocale(),
                            encoding, reports ? Workspace::Access::ReadOnly : Workspace::Access::ReadWrite);
        switch (invocation.command) {
        case Command::Stats: return runStats(workspace, invocation.json, out, err);
        case Command::Check:
            return runCheck(workspace, invocation.strict, out, err,
                            invocation.spelling ? Spelling::Check : Spelling::Leave,
                            invocation.json ? Format::Json : Format::Text);
        case Command::Encoding: return runEncoding(workspace, out, err);
        case Command::Convert: return runConvert(workspace, platform::TextCodec::forEncoding(*target), err);
        case Command::Fill: return runFill(workspace, out, err);
        default: return runNormalize(workspace, err);
        }
    } catch (const std::exception& failure) {
        // Failure, and anything unforeseen (out of memory): one line, status 2.
        reportFailure(err, failure.what());
        return exitFailure;
    }
}

}  // namespace torvel::cli
