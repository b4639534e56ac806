#include "cli/Commands.h"

#include "cli/Arguments.h"
#include "cli/StatsOutput.h"
#include "cli/Workspace.h"
#include "data/Diagnostics.h"
#include "data/FileFormat.h"
#include "platform/Files.h"
#include "platform/IdentifierCollator.h"

#include <algorithm>

namespace torvel::cli {

namespace {

void reportFailure(std::ostream& err, const std::string& message) {
    err << "torvel: " << message << '\n';
}

// A finding of `check` on one line of a language file.
struct Diagnostic {
    std::size_t line;  // from 1; 0 when it cannot be told
    std::string message;
};

std::vector<Diagnostic> unmatchedDiagnostics(const Workspace& workspace, const std::string& file,
                                             const std::vector<std::string>& unmatched) {
    if (unmatched.empty()) return {};
    // The merge does not say where the lines were; read the file again to
    // find them.
    const platform::FileContents contents = platform::readWholeFile(workspace.folder() / file);
    const std::vector<std::size_t> lines = data::unmatchedLineNumbers(contents.bytes, unmatched);
    std::vector<Diagnostic> diagnostics;
    diagnostics.reserve(unmatched.size());
    for (std::size_t i = 0; i < unmatched.size(); ++i)
        diagnostics.push_back({lines[i], "unmatched identifier \"" +
                                             std::string(data::splitEntry(unmatched[i]).identifier) + "\""});
    return diagnostics;
}

void printDiagnostic(std::ostream& out, const std::string& file, const Diagnostic& diagnostic) {
    out << file << ':';
    if (diagnostic.line != 0) out << diagnostic.line << ':';
    out << ' ' << diagnostic.message << '\n';
}

// The report of the window's message box, with the line ends of a terminal.
std::string unmatchedReportText(const std::vector<std::string>& unmatched) {
    const std::string report = data::unmatchedReport(unmatched);
    std::string text;
    text.reserve(report.size());
    for (std::size_t i = 0; i < report.size(); ++i)
        if (!(report[i] == '\r' && i + 1 < report.size() && report[i + 1] == '\n')) text += report[i];
    return text;
}

}  // namespace

int runStats(Workspace& workspace, bool json, std::ostream& out, std::ostream& err) {
    int status = exitSuccess;
    std::vector<LanguageStatistics> rows;
    for (const std::string& language : workspace.languages()) {
        const data::MergeResult merge = workspace.choose(language);
        if (merge.error) {
            reportFailure(err, *merge.error);
            status = exitFailure;
            continue;
        }
        data::Statistics figures = data::countStatistics(workspace.table());
        figures.unmatched = merge.unmatched.size();
        rows.push_back({language, figures});
    }
    if (json)
        printStatsJson(out, rows);
    else
        printStatsTable(out, rows);
    return status;
}

int runCheck(Workspace& workspace, std::ostream& out, std::ostream& err) {
    int status = exitSuccess;
    for (const std::string& language : workspace.languages()) {
        const std::string file = data::languageFileName(language);
        const data::MergeResult merge = workspace.choose(language);
        if (merge.error) {
            reportFailure(err, *merge.error);
            status = exitFailure;
            continue;
        }
        std::vector<Diagnostic> diagnostics = unmatchedDiagnostics(workspace, file, merge.unmatched);
        // Checks of the translations themselves add their findings here.
        for (const Diagnostic& diagnostic : diagnostics) printDiagnostic(out, file, diagnostic);

        const data::Statistics figures = data::countStatistics(workspace.table());
        out << file << ": " << figures.entries << " entries, " << merge.unmatched.size()
            << " unmatched, " << figures.missing << " missing, " << figures.unchanged << " unchanged\n";
        if (!merge.unmatched.empty() || figures.missing != 0) status = std::max(status, exitProblemsFound);
    }
    return status;
}

int runNormalize(Workspace& workspace, std::ostream& err) {
    int status = exitSuccess;
    for (const std::string& language : workspace.languages()) {
        const std::string file = data::languageFileName(language);
        const data::MergeResult merge = workspace.choose(language);
        if (merge.error) {
            // Saving now would write a file without the texts it holds.
            reportFailure(err, *merge.error + " " + file + " was left as it is.");
            status = exitFailure;
            continue;
        }
        if (!merge.unmatched.empty()) err << file << ": " << unmatchedReportText(merge.unmatched);
        try {
            data::saveLanguage(workspace.table(), workspace.folder(), language);
        } catch (const data::SaveError& error) {
            reportFailure(err, error.what());
            status = exitFailure;
        }
    }
    return status;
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
        Workspace workspace(invocation.folder, invocation.languages,
                            platform::IdentifierCollator::forUserLocale());
        switch (invocation.command) {
        case Command::Stats: return runStats(workspace, invocation.json, out, err);
        case Command::Check: return runCheck(workspace, out, err);
        default: return runNormalize(workspace, err);
        }
    } catch (const std::exception& failure) {
        // Failure, and anything unforeseen (out of memory): one line, status 2.
        reportFailure(err, failure.what());
        return exitFailure;
    }
}

}  // namespace torvel::cli
