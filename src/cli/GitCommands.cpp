/*
 * Merges three versions of a language file or a record into OURS, and prints a file as UTF-8 lines
 * for git to compare. A merge reads all three versions first, then picks the record merge or the
 * language file merge by name or content. Whatever cannot be read or merged ends the run before
 * OURS is written. A language file's conflicts are stored beside it before OURS is replaced, and
 * reported last; a record merged afterwards takes them over from the record in the working tree.
 */
#include "cli/GitCommands.h"

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/TerminalText.h"
#include "data/encodings/EncodingChoice.h"
#include "data/files/FileFormat.h"
#include "data/merge/LanguageMerge.h"
#include "data/merge/RecordMerge.h"
#include "platform/FileIdentity.h"
#include "platform/Files.h"
#include "platform/TextCodec.h"


namespace torvel::cli {

namespace fs = std::filesystem;

namespace {

// `role` ("BASE", "OURS") opens each message, because the paths git passes may be temporary names
// that tell the user little.
std::string readOrFail(const fs::path& path, std::string_view role) {
    platform::FileContents file = platform::readWholeFile(path);
    switch (file.status) {
    case platform::ReadStatus::Ok: return std::move(file.bytes);
    case platform::ReadStatus::Missing: throw Failure(std::string(role) + " " + path.string() + " does not exist");
    case platform::ReadStatus::NotRegular: throw Failure(std::string(role) + " " + path.string() + " is not a regular file");
    // Leaves the switch for the throw below, which adds the system's reason.
    case platform::ReadStatus::Failed: break;
    }
    throw Failure(std::string(role) + " " + path.string() + " cannot be read: " + platform::systemErrorText(file.error));
}

void writeOrFail(const fs::path& path, std::string_view bytes) {
    const platform::ReplaceResult result = platform::replaceFile(path, bytes);
    // An error number of 0 means there is no system reason to add, so the message ends without
    // one.
    if (result.status != platform::ReplaceResult::Status::Ok)
        throw Failure(path.string() + " could not be written" +
                      (result.error != 0 ? ": " + platform::systemErrorText(result.error) : std::string()));
}

// Looks at the last part of the path only: "text/.French.record" is a record, "French.record" is
// not.
bool isRecordName(const fs::path& path) {
    const std::string name = path.filename().string();
    return name.starts_with('.') && name.ends_with(".record");
}

// The file whose merge this is: PATH as git names it, else OURS.
fs::path mergedFile(const std::vector<std::string>& files) { return files.size() > 3 ? files[3] : files[1]; }

// For textconv only; a merge uses the encoding that mergeLanguageFiles reports for its result.
const platform::TextCodec& codecOf(const fs::path& file, std::string_view bytes) {
    return platform::TextCodec::forEncoding(data::chooseEncoding(file.filename().string(), bytes).encoding);
}

std::string inUtf8(std::string_view bytes, const platform::TextCodec& codec) {
    // Bytes already in UTF-8 pass unchanged and unchecked. From another encoding they are decoded
    // with escapes, then encoded, so that what goes into a record is in one encoding whatever the
    // language file's is.
    if (codec.isUtf8()) return std::string(bytes);
    return platform::TextCodec::forEncoding("UTF-8").tryEncode(codec.decodeEscaped(bytes)).bytes;
}

// No line means that side lacks the entry, and it must stay none: an empty string would read as an
// entry with an empty text.
std::optional<std::string> textOf(const std::optional<std::string>& line, const platform::TextCodec& codec) {
    if (!line) return std::nullopt;
    return inUtf8(data::splitEntry(*line).text, codec);
}

std::string refusalText(const data::MergeRefusal& refusal, const std::vector<std::string>& files) {
    const std::size_t index = refusal.version == data::Version::Base ? 0 : refusal.version == data::Version::Ours ? 1 : 2;
    std::string text = std::string(data::versionName(refusal.version)) + " (" + files[index] + ")";
    if (refusal.line != 0) text += " line " + std::to_string(refusal.line);
    return text + " " + refusal.reason + "; " + files[1] + " was left as it is";
}

int mergeRecords(const std::vector<std::string>& files, const std::string& base, const std::string& ours,
                 const std::string& theirs, std::ostream& err) {
    const data::RecordMerged merged = data::mergeRecordFiles(base, ours, theirs);
    // Returns before any write, which is what the message's "left as it is" relies on.
    if (merged.refusal) {
        reportFailure(err, refusalText(*merged.refusal, files));
        return exitFailure;
    }
    std::string bytes = merged.bytes;
    // The language file's merge ran first and wrote its conflicts into the
    // record in the working tree, which git is about to replace by this one.
    if (files.size() > 3) {
        // A working tree record that is missing, unreadable or no record is not an error; the
        // merged bytes are then written without conflicts carried over.
        const platform::FileContents beside = platform::readWholeFile(files[3]);
        if (beside.status == platform::ReadStatus::Ok && data::looksLikeRecord(beside.bytes))
            bytes = data::carryConflicts(bytes, beside.bytes, ours);
    }
    writeOrFail(files[1], bytes);
    return exitSuccess;
}

// The language file's conflicts into its record beside the merged file,
// and into the conflicts file that git leaves alone (see RecordMerge),
// written before OURS so that a failure leaves OURS as it was.
void recordConflicts(const fs::path& file, const std::vector<data::MergeConflict>& conflicts,
                     const platform::TextCodec& codec, std::string_view merged) {
    const std::string language = data::languageOf(file.filename().string());
    const fs::path record = file.parent_path() / data::recordFileName(language);
    platform::FileContents existing = platform::readWholeFile(record);
    // A missing record starts out empty. One that cannot be read, or holds something else, stops
    // the merge, because the write at the end would replace its contents.
    if (existing.status == platform::ReadStatus::Missing) existing.bytes.clear();
    else if (existing.status != platform::ReadStatus::Ok)
        throw Failure(record.string() + " cannot be read to keep the conflicts in");
    else if (!existing.bytes.empty() && !data::looksLikeRecord(existing.bytes))
        throw Failure(record.string() + " is no record, so the conflicts cannot be kept in it");
    std::vector<data::RecordConflict> lines;
    // Only the other side's text and the base are stored; this side's text stays in the merged
    // file. All are turned into UTF-8 first.
    for (const data::MergeConflict& conflict : conflicts)
        lines.push_back({inUtf8(conflict.identifier, codec), textOf(conflict.theirs, codec), textOf(conflict.base, codec)});
    // Built on an empty record to get the conflicts alone; the substr below then drops the first
    // line. Were there no line break, npos + 1 would wrap to 0 and keep the whole text. The hash
    // is of the very bytes that OURS is about to receive.
    const std::string alone = data::addConflicts("", lines);
    writeOrFail(file.parent_path() / data::conflictsFileName(language),
                data::formatConflictsFile(platform::hashBytes(merged), alone.substr(alone.find('\n') + 1)));
    writeOrFail(record, data::addConflicts(existing.bytes, lines));
}

std::string conflictWords(const data::MergeConflict& conflict) {
    // The order of the tests matters: a missing base means "added on both sides" only once both
    // sides are known to have the entry.
    if (!conflict.ours) return "deleted here and changed on the other side";
    if (!conflict.theirs) return "changed here and deleted on the other side";
    if (!conflict.base) return "added on both sides with different texts";
    return "changed differently on both sides";
}

}  // namespace

int runMergeFile(const std::vector<std::string>& files, std::ostream& err) {
    if (files.size() < 3 || files.size() > 4) throw Failure("merge-file needs BASE OURS THEIRS [PATH] (see 'torvel --help')");
    const std::string base = readOrFail(files[0], "BASE");
    const std::string ours = readOrFail(files[1], "OURS");
    const std::string theirs = readOrFail(files[2], "THEIRS");
    const fs::path file = mergedFile(files);
    // With a PATH its name alone decides. Without one, OURS may be a record under any name, so its
    // content is asked as well.
    if (isRecordName(file) || (files.size() == 3 && data::looksLikeRecord(ours)))
        return mergeRecords(files, base, ours, theirs, err);

    // Passes the name of the merged file rather than of OURS, which git hands over as a temporary
    // file.
    const data::EncodedMerge encoded = data::mergeLanguageFiles(base, ours, theirs, file.filename().string());
    const data::LanguageMerged& merged = encoded.merged;
    if (merged.refusal) {
        reportFailure(err, refusalText(*merged.refusal, files));
        return exitFailure;
    }
    const platform::TextCodec& codec = platform::TextCodec::forEncoding(encoded.encoding);
    // The reference file gets no record: its conflicts are only reported, and `where` stays empty
    // so that the message promises no kept text.
    const bool reference = file.filename() == data::referenceFileName;
    if (!merged.conflicts.empty() && !reference) recordConflicts(file, merged.conflicts, codec, merged.bytes);
    // Written with conflicts too, each holding this side's text. Exit status 1 then tells git that
    // the path is still in conflict.
    writeOrFail(files[1], merged.bytes);
    const std::string where =
        reference ? "" : "; the other side's text is kept in " + data::recordFileName(data::languageOf(file.filename().string()));
    for (const data::MergeConflict& conflict : merged.conflicts)
        err << shownFile(file.string()) << ": \"" << terminalText(conflict.identifier, codec)
            << "\": " << conflictWords(conflict) << "; this side's text stays" << where << '\n';
    return merged.conflicts.empty() ? exitSuccess : exitProblemsFound;
}

int runTextconv(const std::vector<std::string>& files, std::ostream& out) {
    if (files.size() != 1) throw Failure("textconv needs one FILE (see 'torvel --help')");
    const std::string bytes = readOrFail(files[0], "the file");
    // A record is shown byte for byte and needs no choice of encoding.
    if (data::looksLikeRecord(bytes)) {
        out << bytes;
        return exitSuccess;
    }
    const platform::TextCodec& codec = codecOf(files[0], bytes);
    // Each line ends in a plain line break here, whatever ending it has in the file.
    for (const std::string_view line : data::splitLines(bytes)) out << utf8Text(line, codec) << '\n';
    return exitSuccess;
}

}  // namespace torvel::cli
