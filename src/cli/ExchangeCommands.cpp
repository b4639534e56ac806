/*
 * Writes the chosen languages in an exchange format and merges such a file back into the folder.
 * An export gathers one document per language through forEachLanguage, and writes each to its own
 * file at once or all of them together after the loop. An import reads and parses its whole file
 * before the folder is opened, so a file that cannot be parsed stops the run before a language is
 * touched. Each document is then matched to a language, planned, applied and saved by itself, so
 * one that fails does not hold up the next. Both commands return the gravest status they met.
 */
#include "cli/ExchangeCommands.h"

#include "cli/Arguments.h"
#include "cli/CommandFolder.h"
#include "cli/Commands.h"
#include "cli/TerminalText.h"
#include "data/exchange/Formats.h"
#include "data/files/FileFormat.h"
#include "data/spelling/SpellingLanguage.h"
#include "platform/Files.h"
#include "platform/IdentifierCollator.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <system_error>

namespace torvel::cli {

namespace fs = std::filesystem;
namespace exchange = data::exchange;

namespace {

const platform::TextCodec& utf8() { return platform::TextCodec::forEncoding("UTF-8"); }

std::string failedWrite(const fs::path& path, const platform::ReplaceResult& result) {
    return path.string() + " could not be written: " + platform::systemErrorText(result.error) +
           "; nothing was written there.";
}

// Writes one exported file; false, said on `err`, when it cannot be.
bool writeExport(const fs::path& path, std::string_view bytes, std::ostream& err) {
    const platform::ReplaceResult result = platform::replaceFile(path, bytes);
    if (result.status == platform::ReplaceResult::Status::Ok) return true;
    if (result.status == platform::ReplaceResult::Status::NotRegular)
        reportFailure(err, path.string() + " is not a regular file; nothing was written there.");
    else
        reportFailure(err, failedWrite(path, result));
    return false;
}

// A relative path is taken in the session's folder, not the current directory: "out/fr.po" with
// the folder "/game/text" gives "/game/text/out/fr.po".
fs::path inFolder(const CommandFolder& folder, const fs::path& path) {
    return path.is_absolute() ? path : folder.session().folder() / path;
}

}  // namespace

int runExport(CommandFolder& folder, std::string_view formatName, const std::optional<std::string>& output,
              std::ostream& out, std::ostream& err) {
    // The caller must pass a name that formatNamed knows; the result is used without a test.
    const exchange::Format format = *exchange::formatNamed(formatName);
    const bool several = folder.languages().size() > 1;
    // Several languages in a format that holds one per file cannot share the output stream, so a
    // folder is required. This is tested before anything is made or written.
    if (several && !exchange::holdsSeveralLanguages(format) && !output)
        throw Failure("an export of several languages to " + std::string(formatName) +
                      " needs -o FOLDER, a file per language");
    if (folder.languages().empty()) throw Failure("the folder has no language file to export");
    // One folder of files per language: made when missing.
    const bool toFolder = several && !exchange::holdsSeveralLanguages(format);
    if (toFolder) {
        // Made once, before the loop, so that a folder that cannot be made ends the run before any
        // file is written. A folder that is there already is no error.
        std::error_code error;
        fs::create_directories(inFolder(folder, *output), error);
        if (error) throw Failure("cannot make the folder " + *output + ": " + error.message());
    }
    std::vector<exchange::Document> documents;
    int status = forEachLanguage(folder, CommandKind::Report, err, [&](const ChosenLanguage& chosen) {
        exchange::Document document = folder.session().exchangeDocument();
        // Documents bound for a single file or stream are only collected here, since one call must
        // write them together; they are written after the loop.
        if (!toFolder) {
            documents.push_back(std::move(document));
            return exitSuccess;
        }
        // The file is named after the language, "French.po" for French, so that languageOf can
        // find the language again from the file name on import. A write that fails earns status 2
        // for this language, and the loop goes on.
        const fs::path path = inFolder(folder, *output) / (chosen.name + std::string(exchange::fileExtension(format)));
        return writeExport(path, exchange::writeDocument(format, document), err) ? exitSuccess : exitFailure;
    });
    // Files per language are written by now. With no document, as when no chosen language could be
    // loaded, an existing output file is left untouched and the loop's status says why.
    if (toFolder || documents.empty()) return status;
    const std::string bytes = exchange::writeDocuments(format, documents);
    if (!output)
        out << bytes;
    else if (!writeExport(inFolder(folder, *output), bytes, err))
        status = exitFailure;
    // The plain assignment above cannot hide a graver status, since exitFailure is the highest
    // there is.
    return status;
}

namespace {

// The language of the folder a document is for (one named on the command
// line is taken before): its own language file's name, else the one
// language its code names, else the file's name, as a language's ("French.csv",
// as an export to a folder names it) or a code ("fr.po").
std::optional<std::string> languageOf(const exchange::Document& document, const std::vector<std::string>& languages,
                                      const std::string& fileStem) {
    const auto named = [&](const std::string& name) -> std::optional<std::string> {
        if (std::find(languages.begin(), languages.end(), name) != languages.end()) return name;
        return std::nullopt;
    };
    // A code counts only when it fits exactly one language of the folder. An empty code fits none,
    // which matters because runImport passes an empty file stem when the file's name must not
    // decide.
    const auto coded = [&](const std::string& code) -> std::optional<std::string> {
        std::optional<std::string> found;
        for (const std::string& language : languages) {
            if (code.empty() || !data::namesLanguage(code, language)) continue;
            if (found) return std::nullopt;  // two languages of that code: which one is not known
            found = language;
        }
        return found;
    };
    if (!document.language.empty()) {
        if (auto found = named(document.language)) return found;
    }
    // A code in the document settles the matter even when it fits nothing: a "French.po" whose
    // code names no language here is not taken for French by its file name. The stem is tried only
    // for a document without a code.
    if (!document.languageCode.empty()) return coded(document.languageCode);
    if (auto found = named(fileStem)) return found;
    return coded(fileStem);
}

struct ReadImport {
    std::string name;  // as given, for messages
    exchange::ReadResult read;
};

ReadImport readImport(const fs::path& folder, const std::string& file) {
    // Without a folder, or with an absolute name, the path is used as given.
    const fs::path path = fs::path(file).is_absolute() || folder.empty() ? fs::path(file) : folder / file;
    const platform::FileContents contents = platform::readWholeFile(path);
    if (contents.status == platform::ReadStatus::Missing) throw Failure(file + " not found");
    if (contents.status != platform::ReadStatus::Ok)
        throw Failure(file + " could not be read: " + platform::systemErrorText(contents.error));
    const std::optional<exchange::Format> format = exchange::detectFormat(path.filename().string(), contents.bytes);
    if (!format) throw Failure(file + " is not PO, XLIFF, TMX or CSV; nothing was imported.");
    ReadImport result{file, exchange::readDocuments(*format, contents.bytes)};
    if (const auto& error = result.read.error)
        throw Failure(file + (error->line != 0 ? ":" + std::to_string(error->line) : std::string()) + ": " +
                      error->message + "; nothing was imported.");
    return result;
}

// The refusals of one language, a line each, then its own save.
int importInto(CommandFolder& folder, const ReadImport& file, const exchange::Document& document,
               const std::string& language, std::ostream& out, std::ostream& err) {
    data::Workspace& session = folder.session();
    const std::string languageFile = data::languageFileName(language);
    const data::MergeResult merge = session.chooseLanguage(language);
    if (merge.error) {
        reportFailure(err, data::describe(*merge.error) + " " + languageFile + " was left as it is.");
        return exitFailure;
    }
    // Unlike a load error, a record that cannot be read is reported and does not stop the import.
    if (merge.recordError) reportFailure(err, data::describe(*merge.recordError));
    // The plan is made before anything changes, so the refused units can be listed first and the
    // accepted ones applied together.
    const data::ImportPlan plan = session.planImport(document);
    for (const data::ImportRefusal& refusal : plan.refusals)
        err << terminalText(data::describe(refusal, file.name, session.languageFile().encoding.name()), utf8()) << '\n';
    // An empty plan skips the save, so the file is not rewritten; the summary line below is still
    // printed.
    if (!plan.empty()) {
        session.applyImport(plan);
        // A failed save returns before the dropped lines are listed, because the file on disk has
        // lost them only once a save went through.
        if (const auto error = session.save()) {
            reportFailure(err, data::describe(*error));
            return exitFailure;
        }
        printLinesNotKept(err, session, languageFile, merge);
    }
    // One change and two refusals read "French.txt: imported 1 entry from fr.po, 2 refused", and
    // earn exit status 1 although the entry was saved.
    out << shownFile(languageFile) << ": imported " << plan.changes.size()
        << (plan.changes.size() == 1 ? " entry" : " entries") << " from " << shownFile(file.name);
    if (!plan.refusals.empty()) out << ", " << plan.refusals.size() << " refused";
    out << '\n';
    return plan.refusals.empty() ? exitSuccess : exitProblemsFound;
}

}  // namespace

int runImport(const fs::path& folderPath, const std::string& file, const std::optional<std::string>& language,
              const std::optional<std::string>& encoding, std::ostream& out, std::ostream& err) {
    // Comes before the CommandFolder so that an unreadable or malformed file is refused without
    // opening the folder.
    const ReadImport read = readImport(folderPath, file);
    std::vector<std::string> named;
    if (language) named.push_back(*language);
    CommandFolder folder(folderPath, named, platform::IdentifierCollator::forUserLocale(), encoding);
    if (const auto refusal = referenceAmongLanguages(folder, "import into")) throw Failure(*refusal);
    const std::vector<exchange::Document>& documents = read.read.documents;
    if (documents.empty()) throw Failure(file + " holds no language; nothing was imported.");
    int status = exitSuccess;
    for (const exchange::Document& document : documents) {
        const std::string stem = fs::path(file).stem().string();
        // A language named on the command line wins over what a lone document says of itself. With
        // several documents, only those whose own name or code leads to that language are kept;
        // the others are skipped without a message, and the empty stem keeps the file's name from
        // matching them all.
        std::optional<std::string> target = language ? std::optional(folder.languages().front())
                                                     : languageOf(document, folder.languages(), stem);
        // A memory of several languages: only the one asked for.
        if (language && documents.size() > 1 && languageOf(document, folder.languages(), {}) != target) continue;
        if (!target) {
            // The message prefers the code, then the document's language name; with neither, it
            // says that the file names no language.
            const std::string code = document.languageCode.empty() ? document.language : document.languageCode;
            reportFailure(err, file + (code.empty() ? std::string(" names no language")
                                                    : " is for \"" + code + "\", which names no one language file here") +
                                   "; name it with --language. Nothing of it was imported.");
            status = std::max(status, exitFailure);
            continue;
        }
        // The highest status is kept: documents that end with 1, 0 and 0 give 1.
        status = std::max(status, importInto(folder, read, document, *target, out, err));
    }
    return status;
}

}  // namespace torvel::cli
