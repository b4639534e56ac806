#include "cli/CheckReport.h"

#include "cli/CommandFolder.h"
#include "cli/Commands.h"
#include "cli/SpellingCheck.h"
#include "cli/StatsOutput.h"
#include "cli/TerminalText.h"
#include "data/checks/Checks.h"
#include "data/files/Diagnostics.h"
#include "data/files/FileFormat.h"
#include "data/progress/Statistics.h"
#include "data/record/WordDiff.h"
#include "platform/Files.h"
#include "platform/Speller.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <optional>

namespace torvel::cli {

namespace {

const platform::TextCodec& referenceCodec(const data::Workspace& session) {
    return session.reference().encoding.textCodec();
}

const platform::TextCodec& languageCodec(const data::Workspace& session) {
    return session.languageFile().encoding.textCodec();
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

// How an outdated entry's English text changed: "English changed:
// [-Delete the file?-]{+Move the file to the trash?+}", old against new.
std::string englishChange(const data::Workspace& session, std::size_t row, std::string_view madeFrom) {
    const std::string notation =
        data::wordDiffNotation(data::wordDiff(madeFrom, session.table().cell(data::EnglishColumn, row)));
    return "English changed: " + terminalText(notation, referenceCodec(session));
}

// "conflict: this side has "Ouvrir", the other side "Ouvrir…" (was "Ouvrir...")"
std::string conflictWords(const data::Workspace& session, std::size_t row, const data::EntryConflict& conflict) {
    const auto text = [&](std::string_view bytes) { return '"' + terminalText(bytes, languageCodec(session)) + '"'; };
    std::string words = "conflict: this side has " + text(session.table().cell(data::TranslationColumn, row)) +
                        ", the other side " + (conflict.theirs ? text(*conflict.theirs) : "deleted the entry");
    if (conflict.base) words += " (was " + text(*conflict.base) + ")";
    return words;
}

// The findings on entries: conflicts, outdated entries, failed checks, unknown words
// and missing translations. A missing entry the file has no line for gets
// line 0, so it comes after the others, in English.txt's order.
void addEntryFindings(std::vector<Diagnostic>& diagnostics, std::string_view fileText,
                      const data::Workspace& session, const std::vector<FailedRow>& failed,
                      const std::vector<UnknownWord>& unknownWords, const std::vector<std::size_t>& missing) {
    if (failed.empty() && unknownWords.empty() && missing.empty() && session.outdated().empty() &&
        session.conflicts().empty())
        return;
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
    // First on its line: two translators' texts to choose from.
    for (const auto& [row, conflict] : session.conflicts().rows())
        add(row, "conflict", conflictWords(session, row, conflict));
    // Then what its other findings are measured against changed.
    for (const auto& [row, madeFrom] : session.outdated().rows())
        add(row, "outdated", englishChange(session, row, madeFrom));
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
        unknownWords.empty() && missing.empty() && session.outdated().empty() && session.conflicts().empty())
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

// "French.txt: 4 entries, 1 unmatched, 1 missing, 1 unchanged, 1 failed
// checks", then the counts that only some languages have. `unknownWords`
// is none for a language without a dictionary: it has no count to give.
void printSummary(std::ostream& out, const std::string& file, const data::MergeResult& merge,
                  const data::Statistics& figures, std::size_t failedChecks,
                  std::optional<std::size_t> unknownWords) {
    out << shownFile(file) << ": " << figures.entries << " entries, " << merge.unmatched.size() << " unmatched, "
        << figures.missing << " missing, " << figures.unchanged << " unchanged, " << failedChecks
        << " failed checks";
    if (unknownWords) out << ", " << *unknownWords << (*unknownWords == 1 ? " unknown word" : " unknown words");
    // Only when there are any, so the line of a language without
    // acceptances reads as it always did.
    if (figures.accepted != 0) out << ", " << figures.accepted << " accepted";
    if (figures.outdated != 0) out << ", " << figures.outdated << " outdated";
    if (figures.conflicted != 0) out << ", " << figures.conflicted << " in conflict";
    // Lines lost at the next save, as unmatched ones are.
    if (!merge.repeated.empty()) out << ", " << merge.repeated.size() << " repeated";
    if (!merge.unread.empty()) out << ", " << merge.unread.lines.size() << " not read";
    out << '\n';
}

}  // namespace

int runCheck(CommandFolder& folder, bool strict, std::ostream& out, std::ostream& err, Spelling spelling,
             Format format) {
    int status = exitSuccess;
    FindingOutput findings(out, format == Format::Json);
    data::Workspace& session = folder.session();
    std::optional<platform::Speller> speller;
    if (spelling == Spelling::Check) speller.emplace();
    if (const data::UnreadLines& unread = session.referenceUnread(); !unread.empty()) {
        std::vector<Diagnostic> diagnostics;
        addUnread(diagnostics, unread, referenceCodec(session));
        for (const Diagnostic& diagnostic : diagnostics) findings.add(std::string(data::referenceFileName), diagnostic);
        status = exitProblemsFound;
    }
    const int languages = forEachLanguage(folder, CommandKind::Report, err, [&](const ChosenLanguage& chosen) {
        const data::MergeResult& merge = chosen.merge;
        const std::vector<FailedRow> failed = failedRows(session);
        std::vector<UnknownWord> unknown;
        if (speller) {
            if (const auto missing = chooseDictionary(*speller, chosen.name)) reportFailure(err, *missing);
            unknown = unknownWords(session, *speller);
        }
        const std::vector<std::size_t> missing = missingRows(session.table());
        for (const Diagnostic& diagnostic : diagnosticsFor(session, chosen.file, merge, failed, unknown, missing))
            findings.add(chosen.file, diagnostic);

        const data::Statistics& figures = session.statistics();
        const std::size_t failedChecks = findingCount(failed);
        // Failed checks are warnings: a translator may have good reason to
        // drop a colon; and an English text fixed for a typo leaves its
        // translations right. --strict makes them count for a build that
        // wants none.
        const bool problems = !merge.unmatched.empty() || !merge.repeated.empty() || !merge.unread.empty() ||
                              figures.missing != 0 || figures.conflicted != 0 ||
                              (strict && failedChecks + unknown.size() + figures.outdated != 0);
        if (std::ostream* summary = findings.summaries())
            printSummary(*summary, chosen.file, merge, figures, failedChecks,
                         speller && speller->isReady() ? std::optional(unknown.size()) : std::nullopt);
        return problems ? exitProblemsFound : exitSuccess;
    });
    return std::max(status, languages);
}

}  // namespace torvel::cli
