#include "data/files/LoadAndSave.h"

#include "data/files/FileFormat.h"
#include "data/table/Parallel.h"
#include "data/table/TranslationTable.h"
#include "platform/Files.h"
#include "platform/IdentifierCollator.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <span>
#include <thread>
#include <unordered_map>
#include <utility>

namespace torvel::data {

namespace {

using platform::ReadStatus;

// A file's bytes and lines, or why there are none. A missing file is no error.
struct FileLines {
    std::shared_ptr<platform::FileContents> file;
    // The file's bytes, which the table's cells may go on pointing into.
    std::shared_ptr<const std::string> bytes;
    bool splitWhole = false;
    std::vector<std::string_view> lines;  // into *bytes, when split whole
    std::size_t body = 0;                 // the first entry line
    std::optional<FileError> error;
    platform::FileIdentity identity;
    std::optional<platform::Utf8Scan> utf8;  // scanUtf8 of the bytes, where known
    const platform::Utf8Scan* knownUtf8() const { return utf8 ? &*utf8 : nullptr; }
};

std::atomic<testSeams::BeforeSaveCheck> beforeSaveCheck{nullptr};

FileError failure(FileOperation operation, FileError::Kind kind, const std::filesystem::path& path,
                  int systemError = 0, std::string detail = {}) {
    return FileError{operation, kind, path, systemError, std::move(detail)};
}

// How a file is read: split into lines whole, or left whole with its UTF-8
// scanned (for a merge, which splits a piece at a time).
enum class Lines { Split, Scan };

// Reads the file; false when it is missing or unreadable. The identity's
// hash of every byte is left out unless `identify`.
bool readLines(FileOperation operation, const std::filesystem::path& path, FileLines& out, bool identify,
               Lines how = Lines::Split) {
    out.file = std::make_shared<platform::FileContents>(platform::readWholeFile(path));
    out.bytes = std::shared_ptr<const std::string>(out.file, &out.file->bytes);
    if (out.file->status == ReadStatus::Failed)
        out.error = failure(operation, FileError::Kind::Unreadable, path, out.file->error);
    if (out.file->status == ReadStatus::NotRegular)
        out.error = failure(operation, FileError::Kind::NotRegular, path);
    if (out.file->status != ReadStatus::Ok) {
        out.identity = platform::identityOf(*out.file);
        return false;
    }
    // The split or the scan, and with `identify` the hash: two passes over
    // every byte that need nothing of each other, each on a core of its own in
    // a large file.
    constexpr std::size_t twoCoresFrom = 1 << 20;
    const std::size_t passCount = identify ? 2 : 1;
    const std::vector<RowBlock> passes = passCount == 2 && out.bytes->size() >= twoCoresFrom
                                             ? std::vector<RowBlock>{{0, 1}, {1, 2}}
                                             : std::vector<RowBlock>{{0, passCount}};
    bool ascii = false;
    runBlocks(passes, [&out, &ascii, how](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t pass = first; pass < last; ++pass)
            if (pass == 1)
                out.identity = platform::identityOf(*out.file);
            else if (how == Lines::Split) {
                out.lines = splitLines(*out.bytes, &ascii);
                out.splitWhole = true;
            }
            else
                out.utf8 = platform::scanUtf8(*out.bytes);
    });
    if (ascii) out.utf8 = platform::Utf8Scan{true, out.bytes->size()};
    return true;
}

// Skips the header block; false when it never ends.
bool skipHeader(FileOperation operation, const std::filesystem::path& path, FileLines& out) {
    const auto body = bodyStart(out.lines);
    if (!body) {
        out.error = failure(operation, FileError::Kind::NoHeaderEnd, path);
        return false;
    }
    out.body = *body;
    return true;
}

std::optional<FileError> fillFromReference(TranslationTable& table, const std::filesystem::path& path,
                                           platform::FileIdentity* identity, const CodecChooser& chooseCodec,
                                           UnreadLines* unread) {
    constexpr FileOperation operation = FileOperation::LoadReference;
    FileLines file;
    const bool read = readLines(operation, path, file, identity != nullptr);
    if (identity) *identity = file.identity;
    if (!read) return file.error;
    if (chooseCodec) chooseCodec(*file.bytes, file.knownUtf8());
    // Column 1 is emptied before the header is looked for, so a file without
    // an empty line leaves it empty while column 0 and the row count stay.
    table.clearColumn(EnglishColumn);
    table.setCell(EnglishColumn, headerRow, "English");
    if (!skipHeader(operation, path, file)) return file.error;

    const std::size_t entries = file.lines.size() - file.body;
    table.setRowCount(entries + 1);
    // The cells point into the file's bytes. Rows the file fills are emptied
    // first, so only cells of rows beyond its end (kept while hidden) move
    // out of the bytes read last time.
    table.reserve(IdentColumn, entries + 1, 0);
    table.reserve(EnglishColumn, entries + 1, 0);
    table.clearColumn(IdentColumn, firstEntryRow);
    table.clearColumn(EnglishColumn, firstEntryRow);
    table.shareBytes(IdentColumn, file.bytes);
    table.shareBytes(EnglishColumn, file.bytes);
    table.fillReferenceRows(firstEntryRow, firstEntryRow + entries, [&file](std::size_t row) {
        return splitEntry(file.lines[file.body + row - firstEntryRow]);
    });
    if (unread) {
        const std::string_view last = file.lines.back();  // the header's end at least
        const std::string_view bytes = *file.bytes;
        if (const auto nul = nulEnd(bytes, static_cast<std::size_t>(last.data() + last.size() - bytes.data())))
            *unread = linesAfterNul(bytes, *nul);
    }
    return std::nullopt;
}

// The entry lines of a language file a run at a time: slices of its lines
// where they were split whole (ahead of the merge), or else the next piece of
// its bytes split then, so that the merge itself makes no list of a whole
// large file's lines: that would take half as much room again as its bytes.
class EntryRuns {
public:
    explicit EntryRuns(const FileLines& file) : file_(file) {}

    // False when the header never ends.
    bool skipHeader() {
        const std::optional<std::size_t> body =
            file_.splitWhole ? bodyStart(file_.lines) : bodyOffset(*file_.bytes);
        next_ = body.value_or(0);
        return body.has_value();
    }

    // The next run of lines; none once every line was given.
    std::span<const std::string_view> next() {
        if (file_.splitWhole) {
            const std::size_t count = std::min(linesPerRun, file_.lines.size() - next_);
            return std::span(file_.lines).subspan(std::exchange(next_, next_ + count), count);
        }
        const std::string_view text = *file_.bytes;
        piece_.clear();
        if (next_ == text.size()) return {};
        const std::size_t stop = next_ + bytesPerRun < text.size() ? nextLineStart(text, next_ + bytesPerRun)
                                                                   : text.size();
        const bool endedByNul = appendLines(text.substr(next_, stop - next_), piece_);
        next_ = endedByNul ? text.size() : stop;
        return piece_;
    }

private:
    static constexpr std::size_t linesPerRun = 1 << 16;
    static constexpr std::size_t bytesPerRun = 1 << 21;
    const FileLines& file_;
    std::size_t next_ = 0;  // the next line, or where it begins
    std::vector<std::string_view> piece_;
};

// Lines that name a row a line before them wrote. Only a file out of
// English.txt's order costs more than a bit per row.
class RepeatedLines {
public:
    explicit RepeatedLines(std::size_t rowCount) : written_(rowCount, false) {}

    // Before the run's texts are written over the earlier ones.
    void find(const std::vector<std::size_t>& rows, std::span<const std::string_view> lines,
              const std::vector<std::string_view>& texts, const TranslationTable& table,
              std::vector<RepeatedLine>& out) {
        std::unordered_map<std::size_t, std::size_t> lastInRun;  // kept from the run's first repeat on
        bool mapped = false;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::size_t row = rows[i];
            if (row == TranslationTable::notFound) continue;
            if (written_[row]) {
                if (!mapped) {
                    for (std::size_t j = 0; j < i; ++j)
                        if (rows[j] != TranslationTable::notFound) lastInRun[rows[j]] = j;
                    mapped = true;
                }
                const auto earlier = lastInRun.find(row);
                const std::string_view replaced =
                    earlier != lastInRun.end() ? texts[earlier->second] : table.cell(TranslationColumn, row);
                out.push_back({std::string(lines[i]), std::string(replaced)});
            }
            written_[row] = true;
            if (mapped) lastInRun[row] = i;
        }
    }

private:
    std::vector<bool> written_;
};

struct MergeSettings {
    const platform::TextCodec& reference;
    const CodecChooser& chooseLanguage;
    bool identify;
};

}  // namespace

struct LanguageReadAhead::State {
    std::filesystem::path folder;
    std::string language;
    Identify identify;
    FileLines lines;
    // Taken by a merge, or failed (out of memory, most likely): a merge
    // reads the file itself.
    bool spent = false;
    std::jthread thread;
};

namespace {

// The lines read ahead, once that read is over; none when it failed.
std::optional<FileLines> takeReadAhead(LanguageReadAhead::State* ahead) {
    if (!ahead) return std::nullopt;
    if (ahead->thread.joinable()) ahead->thread.join();
    if (ahead->spent) return std::nullopt;
    ahead->spent = true;
    return std::move(ahead->lines);
}

void mergeFile(TranslationTable& table, const std::filesystem::path& path, const platform::IdentifierCollator& collator,
               const MergeSettings& settings, LanguageReadAhead::State* ahead, MergeResult& result) {
    constexpr FileOperation operation = FileOperation::MergeLanguage;
    FileLines loaded;
    const platform::TextCodec* languageCodec = nullptr;
    {
        // A large table's identifier index is built while the file is read
        // and its encoding chosen: the read waits on the kernel's copying,
        // the index on the cores.
        constexpr std::size_t indexAsideFrom = 100'000;
        std::jthread index;
        if (table.rowCount() >= indexAsideFrom)
            index = std::jthread([&table, &collator, &settings] {
                try {
                    table.prepareIdentifierIndex(collator, settings.reference);
                } catch (...) {
                    // Built again where it is needed, and failing there.
                }
            });
        if (std::optional<FileLines> lines = takeReadAhead(ahead))
            loaded = std::move(*lines);
        else
            readLines(operation, path, loaded, settings.identify, Lines::Scan);
        // A file without a byte is a language just begun: no encoding to
        // choose, and no header to look for.
        if (loaded.file->status == ReadStatus::Ok && !loaded.bytes->empty())
            languageCodec = &settings.chooseLanguage(*loaded.bytes, loaded.knownUtf8());
    }
    const bool read = loaded.file->status == ReadStatus::Ok;
    result.file = loaded.identity;
    if (!read) {
        result.error = std::move(loaded.error);
        return;
    }
    if (!languageCodec) return;
    EntryRuns runs(loaded);
    if (!runs.skipHeader()) {
        result.error = failure(operation, FileError::Kind::NoHeaderEnd, path);
        return;
    }

    table.reserve(TranslationColumn, table.rowCount(), 0);
    table.shareBytes(TranslationColumn, loaded.bytes);
    // A run of lines at a time: the identifiers of a whole large file would
    // take as much room again as its lines do. Written in file order, so a
    // later line for the same row wins.
    TranslationTable::LineCounts counts;
    RepeatedLines repeats(table.rowCount());
    std::string_view lastLine;
    std::vector<std::string_view> identifiers, texts;
    for (std::span<const std::string_view> lines = runs.next(); !lines.empty(); lines = runs.next()) {
        lastLine = lines.back();
        identifiers.resize(lines.size());
        texts.resize(lines.size());
        runBlocks(splitIntoBlocks(0, lines.size(), balancedSplit(8'192)),
                  [&](std::size_t, std::size_t first, std::size_t last) {
                      for (std::size_t i = first; i < last; ++i) {
                          const Entry entry = splitEntry(lines[i]);
                          identifiers[i] = entry.identifier;
                          texts[i] = entry.text;
                      }
                  });
        const std::vector<std::size_t> rows =
            table.findIdentifiers(identifiers, collator, settings.reference, *languageCodec, counts);
        repeats.find(rows, lines, texts, table, result.repeated);
        table.setCells(TranslationColumn, rows, texts);
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i] == TranslationTable::notFound) result.unmatched.emplace_back(lines[i]);
    }
    const std::string_view bytes = *loaded.bytes;
    const std::size_t from = lastLine.data() != nullptr ? static_cast<std::size_t>(lastLine.data() + lastLine.size() - bytes.data())
                                                        : bodyOffset(bytes).value_or(0);
    if (const auto nul = nulEnd(bytes, from)) result.unread = linesAfterNul(bytes, *nul);
}

}  // namespace

void initHeaders(TranslationTable& table) {
    table.clearColumn(IdentColumn);
    table.setCell(IdentColumn, headerRow, "Ident");
    table.clearColumn(EnglishColumn);
    table.setCell(EnglishColumn, headerRow, "English");
}

std::optional<FileError> reloadReference(TranslationTable& table, const std::filesystem::path& folder,
                                         platform::FileIdentity* identity, const CodecChooser& chooseCodec,
                                         UnreadLines* unread) {
    const std::filesystem::path path = folder / referenceFileName;
    if (unread) *unread = {};
    try {
        return fillFromReference(table, path, identity, chooseCodec, unread);
    } catch (const std::exception& error) {
        // Out of memory, most likely: what was filled so far stays.
        return failure(FileOperation::LoadReference, FileError::Kind::Interrupted, path, 0, error.what());
    }
}

MergeResult mergeLanguage(TranslationTable& table, const std::filesystem::path& folder,
                          std::string_view language,
                          const platform::IdentifierCollator& collator) {
    const platform::TextCodec& codec = collator.codec();
    return mergeLanguage(table, folder, language, collator, codec,
                         [&codec](std::string_view, const platform::Utf8Scan*) -> const platform::TextCodec& {
                             return codec;
                         });
}

MergeResult mergeLanguage(TranslationTable& table, const std::filesystem::path& folder,
                          std::string_view language, const platform::IdentifierCollator& collator,
                          const platform::TextCodec& referenceCodec, const CodecChooser& chooseCodec,
                          Identify identify, LanguageReadAhead* ahead) {
    MergeResult result;
    table.setCell(TranslationColumn, headerRow, language);
    const std::filesystem::path path = folder / languageFileName(language);
    try {
        LanguageReadAhead::State* read =
            ahead && ahead->reads(folder, language, identify) ? ahead->state_.get() : nullptr;
        mergeFile(table, path, collator, MergeSettings{referenceCodec, chooseCodec, identify == Identify::Yes}, read,
                  result);
    } catch (const std::exception& error) {
        // The cells written and the lines collected so far stay.
        result.error = failure(FileOperation::MergeLanguage, FileError::Kind::Interrupted, path, 0, error.what());
    }
    return result;
}

LanguageReadAhead::LanguageReadAhead(const std::filesystem::path& folder, std::string_view language,
                                     Identify identify)
    : state_(std::make_unique<State>(State{folder, std::string(language), identify, {}, false, {}})) {
    State& state = *state_;
    state.thread = std::jthread([&state] {
        try {
            FileLines& lines = state.lines;
            // Split whole here, off the merge's path; the check of its UTF-8,
            // which choosing its encoding needs, is made here too.
            if (readLines(FileOperation::MergeLanguage, state.folder / languageFileName(state.language), lines,
                          state.identify == Identify::Yes) &&
                !lines.utf8)
                lines.utf8 = platform::scanUtf8(*lines.bytes);
        } catch (...) {
            state.spent = true;
        }
    });
}

LanguageReadAhead::~LanguageReadAhead() = default;

bool LanguageReadAhead::reads(const std::filesystem::path& folder, std::string_view language,
                              Identify identify) const {
    return state_->folder == folder && state_->language == language && state_->identify == identify;
}

std::optional<FileError> saveLanguage(const TranslationTable& table, const std::filesystem::path& folder,
                                      std::string_view language, const platform::FileIdentity* loaded,
                                      platform::FileIdentity* written, const Respell& respell,
                                      std::string_view header, const WrittenBytes& whileWriting) {
    constexpr FileOperation operation = FileOperation::Save;
    const std::filesystem::path path = folder / languageFileName(language);
    const std::filesystem::path backup = folder / backupFileName(language);
    platform::ReplaceResult result;
    try {
        const std::string bytes = formatLanguageFile(header.empty() ? language : header, table, respell);
        // Looked at after the text is made, as late as the replace allows.
        if (auto hook = beforeSaveCheck.load()) hook(path);
        if (loaded && !platform::isUnchangedOnDisk(*loaded, path)) {
            std::error_code ignored;
            const bool gone = loaded->exists && !std::filesystem::exists(path, ignored);
            return failure(operation, gone ? FileError::Kind::FileGone : FileError::Kind::ChangedOnDisk, path);
        }
        // Waited for before `bytes` goes, whatever happens here.
        std::future<void> beside;
        if (whileWriting) beside = std::async(std::launch::async, [&] { whileWriting(bytes); });
        result = platform::replaceFile(path, bytes, &backup);
        if (result.status == platform::ReplaceResult::Status::Ok && written)
            *written = platform::identityOfWritten(path, bytes);
    } catch (const std::exception& error) {
        // The text did not fit in memory; the file was not touched.
        return failure(operation, FileError::Kind::Interrupted, path, 0, error.what());
    }
    switch (result.status) {
    case platform::ReplaceResult::Status::Ok:
        return std::nullopt;
    case platform::ReplaceResult::Status::CannotCreate:
        return failure(operation, FileError::Kind::CannotCreate, path, result.error);
    case platform::ReplaceResult::Status::BackupFailed:
        return failure(operation, FileError::Kind::CannotCreate, backup, result.error);
    case platform::ReplaceResult::Status::NotRegular:
        return failure(operation, FileError::Kind::NotRegular, path);
    case platform::ReplaceResult::Status::WriteFailed:
        break;
    }
    return failure(operation, FileError::Kind::WriteFailed, path, result.error);
}

namespace testSeams {

void setBeforeSaveCheck(BeforeSaveCheck hook) { beforeSaveCheck = hook; }

}  // namespace testSeams

}  // namespace torvel::data
