// The session's part in the language's record: read on a thread of its own
// while the language file is merged, applied to the merged table (which
// entries are accepted, which outdated), and written whole after every save
// of the language file, its lines made while the file is written.
#include "data/Workspace.h"

#include "data/encodings/SavedEncoding.h"
#include "data/merge/RecordMerge.h"
#include "platform/FileIdentity.h"
#include "platform/Files.h"
#include "platform/TextCodec.h"

#include <unordered_map>

namespace torvel::data {

namespace fs = std::filesystem;

namespace {

// Which record line names each row: the record is in the order of the rows
// it was written for, so a walk down both finds nearly every line where it
// expects it; entries added or moved since are found through an index of
// the identifiers, built only when a walk misses, and each line is taken by
// one row only (rows that share an identifier take its lines in order).
class RecordLines {
public:
    explicit RecordLines(const std::vector<RecordEntry>& entries) : entries_(entries), taken_(entries.size()) {}

    const RecordEntry* find(std::string_view identifier) {
        for (std::size_t ahead = next_; ahead < entries_.size() && ahead < next_ + lookAhead; ++ahead)
            if (!taken_[ahead] && entries_[ahead].identifier == identifier) return take(ahead);
        if (!indexed_) index();
        const auto first = first_.find(identifier);
        if (first == first_.end()) return nullptr;
        for (std::size_t line = first->second; line != none; line = sameNext_[line])
            if (!taken_[line]) return take(line);
        return nullptr;
    }

private:
    static constexpr std::size_t lookAhead = 8;
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    const RecordEntry* take(std::size_t line) {
        taken_[line] = true;
        if (line >= next_) next_ = line + 1;
        return &entries_[line];
    }

    void index() {
        indexed_ = true;
        sameNext_.assign(entries_.size(), none);
        first_.reserve(entries_.size());
        for (std::size_t line = entries_.size(); line-- > 0;) {
            auto [slot, added] = first_.try_emplace(entries_[line].identifier, line);
            if (!added) {
                sameNext_[line] = slot->second;
                slot->second = line;
            }
        }
    }

    const std::vector<RecordEntry>& entries_;
    std::vector<bool> taken_;
    std::size_t next_ = 0;
    bool indexed_ = false;
    std::unordered_map<std::string_view, std::size_t> first_;
    std::vector<std::size_t> sameNext_;
};

// Identifiers of the record and the table, matched as the merge matches
// them: without regard to ASCII letter case.
std::string foldedIdentifier(std::string_view identifier) {
    std::string folded(identifier);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

std::optional<FileError> removeIfThere(const fs::path& path) {
    std::error_code error;
    if (!fs::is_symlink(path, error) && !fs::exists(path, error)) return std::nullopt;
    if (fs::remove(path, error) || !error) return std::nullopt;
    return FileError{FileOperation::Save, FileError::Kind::CannotCreate, path, error.value(), {}};
}

}  // namespace

void Workspace::startRecordRead() {
    record_.reset();
    const fs::path path = folder_ / recordFileName(language_);
    const platform::TextCodec& reference = reference_.encoding.textCodec();
    recordReading_ = std::async(std::launch::async, [path, &reference] { return readRecord(path, reference); });
    // A language with no record yet has its history asked instead (in a git
    // repository), on a thread of its own: a blame takes a while.
    historyReading_ = {};
    std::error_code error;
    if (fs::symlink_status(path, error).type() == fs::file_type::not_found)
        historyReading_ = std::async(std::launch::async, [folder = folder_, language = language_] {
            return madeFromHistory(folder, language);
        });
}

// Without a record, a translation whose line is still the one HEAD has is
// taken to be made from the English text of the commit that last changed
// its line; one edited since, or one git knows nothing of, from today's.
void Workspace::applyHistory() {
    if (!historyReading_.valid()) return;
    std::shared_ptr<const MadeFromHistory> history;
    try {
        history = historyReading_.get();
    } catch (const std::exception&) {
        return;  // as without git
    }
    if (!history) return;
    for (std::size_t row = firstEntryRow; row < table_.rowCount(); ++row) {
        const std::string_view identifier = table_.cell(IdentColumn, row);
        const std::string_view translation = table_.cell(TranslationColumn, row);
        if (identifier.empty() || translation.empty()) continue;
        const MadeFromHistory::Line* line = history->find(identifier);
        if (!line || !line->english || line->translation != translation) continue;
        if (*line->english != table_.cell(EnglishColumn, row)) outdated_.set(row, *line->english);
    }
}

RecordRead& Workspace::recordRead() {
    if (!record_) {
        if (recordReading_.valid()) {
            try {
                record_ = recordReading_.get();
            } catch (const std::exception& failure) {
                record_ = RecordRead{std::nullopt,
                                     FileError{FileOperation::MergeLanguage, FileError::Kind::Interrupted,
                                               folder_ / recordFileName(language_), 0, failure.what()}};
            }
        } else {
            record_ = RecordRead{};
        }
    }
    return *record_;
}

// The encoding the language file was last saved in, when it holds for these
// bytes: the record's, or that of the file an earlier version kept it in.
std::optional<std::string> Workspace::savedEncoding(std::string_view bytes) {
    const RecordRead& read = recordRead();
    return savedEncodingIn(read.record ? &*read.record : nullptr, folder_, language_, bytes);
}

// Only translated rows have a line. Without a record (none yet, or one that
// cannot be read) every translation is taken to be made from today's English
// text, and the acceptances come from the file an earlier version kept.
std::optional<FileError> Workspace::applyRecord() {
    outdated_.clear();
    conflicts_.clear();
    acceptances_.clear();
    acceptancesLoaded_ = true;
    RecordRead& read = recordRead();
    if (!read.record) {
        if (!read.error) applyHistory();
        auto error = acceptances_.load(folder_ / Acceptances::fileName(language_));
        acceptancesLoaded_ = !error;
        applyConflicts({});
        return error;
    }
    RecordLines lines(read.record->entries);
    for (std::size_t row = firstEntryRow; row < table_.rowCount(); ++row) {
        const std::string_view identifier = table_.cell(IdentColumn, row);
        if (identifier.empty() || table_.cell(TranslationColumn, row).empty()) continue;
        const RecordEntry* line = lines.find(identifier);
        if (!line) continue;
        if (line->english != table_.cell(EnglishColumn, row))
            outdated_.set(row, std::string(line->english));
        else if (!line->acceptance.empty())
            acceptances_.restore(identifier, line->acceptance);
    }
    applyConflicts(read.record->conflicts);
    // Its texts are in the table now; the views into it go with it.
    record_->record.reset();
    return std::nullopt;
}

std::optional<RowRecord> Workspace::rowRecord(std::size_t row) const {
    if (table_.cell(IdentColumn, row).empty() || table_.cell(TranslationColumn, row).empty()) return std::nullopt;
    thread_local std::string acceptance;
    if (const auto made = outdated_.madeFrom(row)) return RowRecord{*made, {}};
    acceptance = acceptances_.hashOf(table_, row);
    return RowRecord{table_.cell(EnglishColumn, row), acceptance};
}

// The conflicts of a merge kept apart from the record, while the language
// file holds the bytes that merge wrote; none otherwise.
std::vector<RecordConflict> Workspace::conflictsKeptApart() const {
    const platform::FileContents file = platform::readWholeFile(folder_ / conflictsFileName(language_));
    if (file.status != platform::ReadStatus::Ok) return {};
    std::optional<ConflictsFile> kept = parseConflictsFile(file.bytes, reference_.encoding.textCodec());
    if (!kept) return {};
    // The bytes last read are the ones to compare: no second read of the file.
    if (!languageBase_ || platform::hashBytes(*languageBase_) != kept->languageHash) return {};
    return std::move(kept->conflicts);
}

// A conflict's texts are the language file's, kept in UTF-8 by the record.
// Those kept apart come after the record's, which win for an identifier
// both name.
void Workspace::applyConflicts(const std::vector<RecordConflict>& recorded) {
    const std::vector<RecordConflict> apart = conflictsKeptApart();
    if (recorded.empty() && apart.empty()) return;
    std::vector<const RecordConflict*> conflicts;
    for (const auto* list : {&recorded, &apart})
        for (const RecordConflict& conflict : *list) conflicts.push_back(&conflict);
    const platform::TextCodec& language = languageFile_.encoding.textCodec();
    const platform::TextCodec& utf8 = platform::TextCodec::forEncoding("UTF-8");
    const auto inLanguage = [&](const std::optional<std::string>& text) -> std::optional<std::string> {
        if (!text || language.isUtf8()) return text;
        platform::EncodeResult encoded = language.tryEncode(utf8.decodeEscaped(*text));
        return encoded.ok() ? std::move(encoded.bytes) : *text;
    };
    std::unordered_map<std::string, const RecordConflict*> byIdentifier;
    for (const RecordConflict* conflict : conflicts) byIdentifier.emplace(foldedIdentifier(conflict->identifier), conflict);
    for (std::size_t row = firstEntryRow; row < table_.rowCount() && !byIdentifier.empty(); ++row) {
        const std::string_view identifier = table_.cell(IdentColumn, row);
        if (identifier.empty()) continue;
        const auto found = byIdentifier.find(foldedIdentifier(identifier));
        if (found == byIdentifier.end()) continue;
        conflicts_.set(row, {inLanguage(found->second->theirs), inLanguage(found->second->base)});
        byIdentifier.erase(found);
    }
}

bool Workspace::resolve(std::size_t row, Resolution resolution) {
    const EntryConflict* conflict = conflicts_.find(row);
    if (!conflict) return false;
    if (resolution == Resolution::Theirs) {
        const std::string theirs = conflict->theirs.value_or(std::string());
        setTranslation(row, theirs);
    }
    conflicts_.erase(row);
    modified_ = true;
    return true;
}

void Workspace::restoreConflict(std::size_t row, EntryConflict conflict) {
    conflicts_.set(row, std::move(conflict));
    modified_ = true;
}

std::string Workspace::recordLines() const {
    const platform::TextCodec& reference = reference_.encoding.textCodec();
    if (conflicts_.empty())
        return formatRecordLines(table_, reference, [this](std::size_t row) { return rowRecord(row); });
    const platform::TextCodec& language = languageFile_.encoding.textCodec();
    const platform::TextCodec& utf8 = platform::TextCodec::forEncoding("UTF-8");
    const auto inUtf8 = [&](const std::optional<std::string>& text) -> std::optional<std::string> {
        if (!text || language.isUtf8()) return text;
        return utf8.tryEncode(language.decodeEscaped(*text)).bytes;
    };
    std::string text;
    for (std::size_t row = firstEntryRow; row < table_.rowCount(); ++row) {
        if (const std::optional<RowRecord> line = rowRecord(row))
            appendRecordLine(text, table_.cell(IdentColumn, row), line->english, line->acceptance, reference);
        if (const EntryConflict* conflict = conflicts_.find(row))
            appendConflictLines(text,
                                {std::string(table_.cell(IdentColumn, row)), inUtf8(conflict->theirs), inUtf8(conflict->base)},
                                reference);
    }
    return text;
}

std::optional<FileError> Workspace::writeRecord() {
    const fs::path path = folder_ / languageFileName(language_);
    if (auto refusal = loadRefusal(path)) return refusal;
    if (!referenceFound_ || table_.rowCount() <= firstEntryRow)
        return FileError{FileOperation::Save, FileError::Kind::NoReferenceEntries, path, 0, {}};
    const platform::FileContents file = platform::readWholeFile(path);
    if (file.status == platform::ReadStatus::Missing)
        return FileError{FileOperation::Save, FileError::Kind::FileGone, path, 0, {}};
    if (file.status != platform::ReadStatus::Ok)
        return FileError{FileOperation::Save, FileError::Kind::Unreadable, path, file.error, {}};
    const std::uint64_t hash = platform::hashBytes(file.bytes);
    if (!isUnchangedOnDisk(languageFile_) || hash != languageFile_.identity.hash)
        return FileError{FileOperation::Save, FileError::Kind::ChangedOnDisk, path, 0, {}};
    return publishRecord(prepareRecord(encodingToRemember(file.bytes), hash, recordLines()));
}

// The record is written and flushed before it takes its place, so that a
// save can make it while the language file is written, and put it in place
// only once that file is. None when the record already holds these bytes, as
// after most edits of translations: it is as large as the English texts, and
// writing it again would double what a save writes.
std::optional<platform::PreparedReplacement> Workspace::prepareRecord(const std::optional<std::string>& encoding,
                                                                      std::uint64_t hash,
                                                                      std::string_view lines) const {
    const fs::path path = folder_ / recordFileName(language_);
    const std::string header = recordHeader(encoding, hash);
    if (platform::fileHolds(path, {header, lines})) return std::nullopt;
    return platform::prepareReplacement(path, {header, lines});
}

std::optional<FileError> Workspace::publishRecord(std::optional<platform::PreparedReplacement> record) {
    const fs::path path = folder_ / recordFileName(language_);
    const platform::ReplaceResult result = record ? record->publish() : platform::ReplaceResult{};
    switch (result.status) {
    case platform::ReplaceResult::Status::Ok: break;
    case platform::ReplaceResult::Status::NotRegular:
        return FileError{FileOperation::Save, FileError::Kind::NotRegular, path, 0, {}};
    case platform::ReplaceResult::Status::WriteFailed:
        return FileError{FileOperation::Save, FileError::Kind::WriteFailed, path, result.error, {}};
    case platform::ReplaceResult::Status::CannotCreate:
    case platform::ReplaceResult::Status::BackupFailed:
        return FileError{FileOperation::Save, FileError::Kind::CannotCreate, path, result.error, {}};
    }
    if (auto error = removeIfThere(folder_ / savedEncodingFileName(language_))) return error;
    // The record holds the conflicts now, or they were resolved.
    if (auto error = removeIfThere(folder_ / conflictsFileName(language_))) return error;
    if (acceptancesLoaded_) return removeIfThere(folder_ / Acceptances::fileName(language_));
    return std::nullopt;
}

}  // namespace torvel::data
