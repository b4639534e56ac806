/*
 * Shows which encoding each file of the folder is read in, rewrites the language files in another
 * one, and checks an encoding name given on the command line. Both commands hand a lambda to a
 * shared loop, forEachLanguage or rewriteLanguages, which chooses each language in the folder's
 * one session first, so the lambdas work on the session's current language file and load nothing
 * themselves. Converting and saving are separate steps: convertOne changes the session, and its
 * answer tells the loop whether to save.
 */
#include "cli/EncodingCommands.h"

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/TerminalText.h"
#include "cli/CommandFolder.h"
#include "data/encodings/Unencodable.h"
#include "platform/Encodings.h"
#include "platform/TextCodec.h"

namespace torvel::cli {

namespace {

// "Custom.txt: UTF-8 (the locale's character set), but it is not valid
// UTF-8: choose its encoding with --encoding"
void printEncoding(std::ostream& out, std::string_view file, const data::FileEncoding& encoding) {
    out << shownFile(file) << ": " << encoding.name() << " (" << data::reasonText(encoding.choice.reason) << ")";
    if (!encoding.valid)
        out << ", but it is not valid " << encoding.name() << ": choose its encoding with --encoding";
    out << '\n';
}

// Decodes with the reference file's codec, not the language file's, so an entry is named the same
// way whatever encoding the language file is in.
std::string identifierOf(const data::Workspace& session, std::size_t row) {
    return terminalText(session.table().cell(data::IdentColumn, row), session.reference().encoding.textCodec());
}

// "MENU_OPEN, MSG_DONE"
std::string namedEntries(const data::Workspace& session, const std::vector<std::size_t>& rows) {
    std::string text;
    for (const std::size_t row : rows) {
        if (!text.empty()) text += ", ";
        text += identifierOf(session, row);
    }
    return text;
}

// False when the file was left as it is.
bool convertOne(data::Workspace& session, const std::string& file, const platform::TextCodec& target,
                std::ostream& err) {
    // Copied before the conversion, because the message about kept lines below must name the
    // encoding the file was read in.
    const std::string old = session.languageFile().encoding.name();
    const data::ConversionResult result = session.convertLanguage(target);
    if (result.refused) {
        // One text the target cannot hold refuses the whole file: the false becomes
        // Rewrite::Refused in runConvert, so nothing is saved and the run earns exit status 1.
        reportFailure(err, shownFile(file) + ": " + data::cannotHold(target.displayName(), result.refused->character) +
                               " in " + identifierOf(session, result.refused->row) + "; nothing was written.");
        return false;
    }
    // Kept rows are only a warning: the result is still true and the file is saved.
    if (!result.keptRows.empty())
        err << shownFile(file) << ": lines not valid in " << old
            << ", written byte for byte: " << namedEntries(session, result.keptRows) << '\n';
    return true;
}

}  // namespace

int runEncoding(CommandFolder& folder, std::ostream& out, std::ostream& err) {
    const data::Workspace& session = folder.session();
    printEncoding(out, data::referenceFileName, session.reference().encoding);
    return forEachLanguage(folder, CommandKind::Report, err, [&](const ChosenLanguage& chosen) {
        printEncoding(out, chosen.file, session.languageFile().encoding);
        return exitSuccess;
    });
}

int runConvert(CommandFolder& folder, const platform::TextCodec& target, std::ostream& err) {
    return rewriteLanguages(folder, "convert", err, [&](data::Workspace& session, const std::string& file) {
        return convertOne(session, file, target, err) ? Rewrite::Save : Rewrite::Refused;
    });
}

std::optional<std::string> knownEncoding(const std::optional<std::string>& name) {
    // No name is not an error; it is passed on as none.
    if (!name) return std::nullopt;
    auto known = platform::canonicalEncodingName(*name);
    if (!known) throw Failure("unknown encoding '" + *name + "' (see 'torvel --help')");
    try {
        platform::TextCodec::forEncoding(*known);
    } catch (const std::invalid_argument&) {
        throw Failure("unknown encoding '" + *name + "' (see 'torvel --help')");
    }
    // Asked last, of a name already known to have a codec: this refusal gives its own reason
    // instead of "unknown encoding".
    if (auto why = data::whyUnusable(*known)) throw Failure(*why + "; nothing was read or written.");
    return known;
}

}  // namespace torvel::cli
