#include "cli/MarkCurrent.h"

#include "cli/CommandFolder.h"
#include "cli/Commands.h"
#include "cli/TerminalText.h"
#include "data/files/FileFormat.h"
#include "platform/TextCodec.h"

#include <optional>

namespace torvel::cli {

namespace {

// The rows of the entry `typed` names: those whose identifier has its very
// bytes, else those whose identifier equals it as a language file's line
// would match it (letter case aside, under the locale's collation); every
// row when several share the identifier. None for an identifier English.txt
// lacks, and for the header row's.
std::vector<std::size_t> rowsNamed(const data::Workspace& session, std::string_view typed) {
    const data::TranslationTable& table = session.table();
    const platform::TextCodec& reference = session.reference().encoding.textCodec();
    const std::optional<std::size_t> first =
        table.findIdentifier(typed, session.collator(), reference, platform::TextCodec::forUserLocale());
    if (!first || *first < data::firstEntryRow || table.cell(data::IdentColumn, *first).empty()) return {};
    std::vector<std::size_t> rows{*first};
    const std::string_view identifier = table.cell(data::IdentColumn, *first);
    // findOccurrence gives the last of them once it runs out.
    for (std::size_t occurrence = 1;; ++occurrence) {
        const std::optional<std::size_t> row =
            table.findOccurrence(identifier, occurrence, session.collator(), reference);
        if (!row || *row == rows.back()) break;
        rows.push_back(*row);
    }
    return rows;
}

// "\"MENU_QUIT\", \"MENU_EXIT\"", as typed.
std::string quotedList(const std::vector<std::string_view>& identifiers) {
    std::string text;
    for (const std::string_view identifier : identifiers) {
        if (!text.empty()) text += ", ";
        text += "\"" + std::string(identifier) + "\"";
    }
    return text;
}

}  // namespace

int runMarkCurrent(CommandFolder& folder, const std::vector<std::string>& identifiers, std::ostream& out,
                   std::ostream& err) {
    if (const auto refusal = referenceAmongLanguages(folder, "mark up to date")) {
        reportFailure(err, *refusal);
        return exitFailure;
    }
    data::Workspace& session = folder.session();
    // The entries are English.txt's rows, whichever language is chosen:
    // every one is known before the language is read.
    std::vector<std::size_t> rows;
    std::vector<std::string_view> unknown;
    for (const std::string& typed : identifiers) {
        const std::vector<std::size_t> named = rowsNamed(session, typed);
        if (named.empty()) unknown.push_back(typed);
        rows.insert(rows.end(), named.begin(), named.end());
    }
    if (!unknown.empty()) {
        reportFailure(err, std::string(data::referenceFileName) +
                               (unknown.size() == 1 ? " has no entry " : " has no entries ") + quotedList(unknown) +
                               "; nothing was written.");
        return exitFailure;
    }
    return forEachLanguage(folder, CommandKind::Rewrite, err, [&](const ChosenLanguage& chosen) {
        std::vector<std::size_t> marking = rows;
        if (identifiers.empty())
            for (const auto& [row, madeFrom] : session.outdated().rows()) marking.push_back(row);
        const std::size_t marked = session.markUpToDate(marking);
        if (const auto error = session.writeRecord()) {
            reportFailure(err, data::describe(*error));
            return exitFailure;
        }
        out << shownFile(chosen.file) << ": marked " << marked << " outdated "
            << (marked == 1 ? "entry" : "entries") << " up to date\n";
        return exitSuccess;
    });
}

}  // namespace torvel::cli
