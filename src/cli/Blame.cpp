/*
 * Finds the typed identifier in the reference table, asks the history cache about that entry in
 * the one chosen language, and prints the answer. Each early return pairs its message with its own
 * exit status.
 */
#include "cli/Blame.h"

#include "cli/CommandFolder.h"
#include "cli/Commands.h"
#include "cli/TerminalText.h"
#include "data/files/FileFormat.h"
#include "data/history/EntryHistory.h"
#include "platform/TextCodec.h"

namespace torvel::cli {

int runBlame(CommandFolder& folder, const std::string& identifier, std::ostream& out, std::ostream& err) {
    if (const auto refusal = referenceAmongLanguages(folder, "blame")) {
        reportFailure(err, *refusal);
        return exitFailure;
    }
    const data::Workspace& session = folder.session();
    const data::TranslationTable& table = session.table();
    const platform::TextCodec& reference = session.reference().encoding.textCodec();
    const platform::TextCodec& terminal = platform::TextCodec::forUserLocale();
    const std::optional<std::size_t> row = table.findIdentifier(identifier, session.collator(), reference, terminal);
    // A row ahead of the first entry or one with an empty identifier counts as not found, just
    // like no row.
    if (!row || *row < data::firstEntryRow || table.cell(data::IdentColumn, *row).empty()) {
        reportFailure(err, std::string(data::referenceFileName) + " has no entry \"" + identifier + "\"");
        return exitProblemsFound;
    }
    // Needs a language in the list; parseArguments leaves exactly one for this command.
    const std::string& language = folder.languages().front();
    const std::string file = data::languageFileName(language);
    data::EntryHistoryCache history;
    // Looks up the table's spelling of the identifier, not the typed one, which may differ in
    // letter case.
    const data::HistoryAnswer answer = history.lookup(session.folder(), language, table.cell(data::IdentColumn, *row));
    if (!answer.error.empty()) {
        reportFailure(err, answer.error);
        return exitFailure;
    }
    // Also guards the dereferences of answer.entry below.
    if (!answer.inRepository || !answer.entry) {
        out << shownFile(file) << " is not in a git repository: it has no history.\n";
        return exitSuccess;
    }
    const platform::TextCodec& utf8 = platform::TextCodec::forEncoding("UTF-8");
    out << terminalText(data::lastChangeWords(*answer.entry), utf8) << "\n";
    if (answer.entry->changedSinceCommit) out << data::changedSinceCommitWords() << "\n";
    return exitSuccess;
}

}  // namespace torvel::cli
