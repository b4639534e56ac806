// The language's record: what its file cannot hold, kept beside it in one
// hidden plain-text file per language and written with it on every save.
//
//   .French.record
//   torvel-record 1                          <- format version, always first
//   encoding windows-1250 3f2a9c0d11e2b7a4   <- only when the bytes alone would read otherwise
//   MENU_OPEN made Open the file
//   MENU_NAME accepted 5d0a7c1e93b2f468 Torvel
//   MENU_SAVE theirs Enregistrer sous       <- a merge's conflict: THEIRS' translation,
//   MENU_SAVE base Enregistrer              <- and the one both started from
//
// One line per translated entry, in the reference's order: its identifier,
// then `made` and the English text its translation was made from, or
// `accepted`, the acceptance's hash (see Acceptances) and that English text.
// An entry whose English text has changed since is outdated. A merge that
// found an entry changed differently by two translators (see merge/) keeps
// the one side's translation in the language file and the other's beside
// its line: `theirs` and THEIRS' translation, or `theirs-deleted` when it
// deleted the entry, then `base` and the translation both changed (no line
// when both added the entry). These texts are the language file's, in UTF-8.
// The encoding
// line holds only for the language file's bytes its hash names (see
// SavedEncoding): once another program writes the file, its bytes decide.
//
// Made for version control: texts are UTF-8 whatever the files' encodings,
// escaped (\\ \n \r \t, \xHH for a control byte or a byte that is not UTF-8,
// and \s for a space ending the line) so that a line never breaks nor loses
// its end to an editor; nothing in it changes unless an entry does, so two
// translators' records merge line by line.
#pragma once

#include "data/files/FileError.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::platform { class TextCodec; }

namespace torvel::data {

class TranslationTable;

// ".French.record" for "French"
std::string recordFileName(std::string_view language);

// One entry's line, its texts in the reference's encoding.
struct RecordEntry {
    std::string_view identifier;
    std::string_view english;  // the text the translation was made from
    // The acceptance's hash in 16 hex digits; empty when not accepted.
    std::string_view acceptance;
    bool operator==(const RecordEntry&) const = default;
};

// A merge's conflict on one entry, as the record keeps it: the texts in
// UTF-8, unescaped.
struct RecordConflict {
    std::string identifier;  // in the reference's encoding, as RecordEntry's
    std::optional<std::string> theirs;  // none: THEIRS deleted the entry
    std::optional<std::string> base;    // none: both sides added it
    bool operator==(const RecordConflict&) const = default;
};

// A record as read. The views point into its own storage: move it, never copy.
struct Record {
    std::vector<RecordConflict> conflicts;  // in the file's order
    std::optional<std::string> encoding;  // the one the language file was last written in
    std::uint64_t encodingHash = 0;       // of the language file's bytes it holds for
    std::vector<RecordEntry> entries;     // in the file's order

    Record() = default;
    Record(Record&&) = default;
    Record& operator=(Record&&) = default;
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    // The file's bytes, and the texts that had to be unescaped or converted.
    std::string bytes;
    std::deque<std::string> converted;
};

struct RecordRead {
    // None when there is no record, or when it cannot be read.
    std::optional<Record> record;
    // Why it could not be read (Kind::Unreadable, NotRegular or Corrupt); the
    // record is then taken to be absent.
    std::optional<FileError> error;
};

// Reads the record at `path`, its texts converted into `reference`, the
// encoding of English.txt. A record with a line it does not understand, of
// another version, or cut short (no line break after its last line) is
// Corrupt as a whole.
RecordRead readRecord(const std::filesystem::path& path, const platform::TextCodec& reference);
RecordRead parseRecord(std::string bytes, const platform::TextCodec& reference);

// The record's first lines alone, its entries left unread: the encoding
// line, for a language file that is only shown and whose acceptances and
// outdated entries nobody asks for. None when there is no record, it cannot
// be read, or its first line is not this version's; a Record without an
// encoding when its second line is not one.
std::optional<Record> readRecordHeader(const std::filesystem::path& path);

// The encoding `language`'s file in `folder` was last saved in, when it
// holds for `bytes`: `record`'s encoding line, or, with no record that could
// be read (null), that of the file an earlier version kept it in (see
// SavedEncoding).
std::optional<std::string> savedEncodingIn(const Record* record, const std::filesystem::path& folder,
                                           std::string_view language, std::string_view bytes);
// The same for a file read without its record (see readRecordHeader).
std::optional<std::string> savedEncodingOf(const std::filesystem::path& folder, std::string_view language,
                                           std::string_view bytes);

// What a save writes for one row: none for a row with no translation (or no
// identifier); otherwise the English text it was made from and, when
// accepted, the acceptance's hash.
struct RowRecord {
    std::string_view english;
    std::string_view acceptance;
};

// The entries' lines for the table's rows, in row order; `rowRecord(row)`
// tells what each row holds. A record is recordHeader() and these lines:
// they can be made while the language file is written, before the hash of
// its bytes is known.
template <class RowRecordOf>
std::string formatRecordLines(const TranslationTable& table, const platform::TextCodec& reference,
                              RowRecordOf rowRecord);

// The version line, and the encoding line when there is an encoding.
std::string recordHeader(const std::optional<std::string>& encoding, std::uint64_t encodingHash);
// Appends one entry's line, ending in LF, its texts converted from `reference`.
void appendRecordLine(std::string& out, std::string_view identifier, std::string_view english,
                      std::string_view acceptance, const platform::TextCodec& reference);

// Appends a conflict's lines, ending in LF: `theirs` (or `theirs-deleted`)
// and, when there was one, `base`. The texts are UTF-8 already.
void appendConflictLines(std::string& out, const RecordConflict& conflict, const platform::TextCodec& reference);

// The words that begin a record's line after its identifier.
enum class RecordLineKind { Entry, Theirs, Base, Other };
RecordLineKind recordLineKind(std::string_view line);

}  // namespace torvel::data

#include "data/table/TableRows.h"
#include "data/table/TranslationTable.h"

namespace torvel::data {

template <class RowRecordOf>
std::string formatRecordLines(const TranslationTable& table, const platform::TextCodec& reference,
                              RowRecordOf rowRecord) {
    std::string text;
    for (std::size_t row = firstEntryRow; row < table.rowCount(); ++row) {
        const std::optional<RowRecord> line = rowRecord(row);
        if (line) appendRecordLine(text, table.cell(IdentColumn, row), line->english, line->acceptance, reference);
    }
    return text;
}

}  // namespace torvel::data
