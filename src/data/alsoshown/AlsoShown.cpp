#include "data/alsoshown/AlsoShown.h"

#include "data/files/FileFormat.h"
#include "data/files/LoadAndSave.h"
#include "data/record/RecordFile.h"
#include "data/table/TableRows.h"

#include <chrono>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace torvel::data {

namespace fs = std::filesystem;

namespace {

// Column 2 of a merged table moved into a table of its own, its cells still
// pointing into the file's bytes: what is kept is one column, without the
// copy of the identifiers and their index that the merge needed.
TranslationTable textsOf(const TranslationTable& merged) {
    TranslationTable kept;
    const std::size_t rows = merged.rowCount();
    kept.setRowCount(rows);
    kept.reserve(TranslationColumn, rows, 0);
    kept.shareBytes(TranslationColumn, merged.sharedBytes(TranslationColumn));
    // A run at a time: a list of every row's text would take twice what the
    // column itself does.
    constexpr std::size_t rowsPerRun = 1 << 16;
    std::vector<std::size_t> runRows;
    std::vector<std::string_view> runTexts;
    for (std::size_t first = firstEntryRow; first < rows; first += rowsPerRun) {
        runRows.clear();
        runTexts.clear();
        for (std::size_t row = first; row < std::min(rows, first + rowsPerRun); ++row) {
            runRows.push_back(row);
            runTexts.push_back(merged.cell(TranslationColumn, row));
        }
        kept.setCells(TranslationColumn, runRows, runTexts);
    }
    return kept;
}

}  // namespace

TranslationTable identifiersOf(const TranslationTable& reference) {
    TranslationTable copy;
    const std::size_t rows = reference.rowCount();
    copy.setRowCount(rows);
    copy.reserve(IdentColumn, rows, 0);
    copy.shareBytes(IdentColumn, reference.sharedBytes(IdentColumn));
    copy.setCell(IdentColumn, headerRow, reference.cell(IdentColumn, headerRow));
    if (rows > firstEntryRow)
        copy.fillReferenceRows(firstEntryRow, rows, [&reference](std::size_t row) {
            return Entry{reference.cell(IdentColumn, row), {}};
        });
    return copy;
}

// The merge of a language choice, into a table of its own; its leftovers of
// killed saves are not looked for, since nothing of this language is saved.
AlsoShownColumn readAlsoShown(TranslationTable identifiers, const fs::path& folder, std::string_view language,
                              const platform::IdentifierCollator& collator, const platform::TextCodec& referenceCodec,
                              const std::optional<std::string>& userChoice) {
    AlsoShownColumn read;
    const std::string fileName = languageFileName(language);
    const std::string name(language);
    const FileEncoding::SavedLookup saved = [&folder, &name](std::string_view bytes) {
        return savedEncodingOf(folder, name, bytes);
    };
    const MergeResult merged = mergeLanguage(
        identifiers, folder, language, collator, referenceCodec,
        [&](std::string_view bytes, const platform::Utf8Scan* scanned) -> const platform::TextCodec& {
            read.encoding = FileEncoding::ofRead(fileName, bytes, userChoice, saved, scanned);
            return read.encoding.textCodec();
        });
    read.identity = merged.file;
    read.error = merged.error;
    read.texts = textsOf(identifiers);
    return read;
}

AlsoShownLanguage::~AlsoShownLanguage() { stop(); }

void AlsoShownLanguage::stop() {
    thread_ = std::jthread();
    reading_ = {};
}

void AlsoShownLanguage::read(const fs::path& folder, std::string_view language, const TranslationTable& reference,
                             const platform::IdentifierCollator& collator, const platform::TextCodec& referenceCodec,
                             const std::optional<std::string>& userChoice, bool keepShown) {
    stop();
    language_ = std::string(language);
    if (!keepShown || shownLanguage_ != language_) {
        shownLanguage_.clear();
        shown_ = {};
    }
    path_ = folder / languageFileName(language);
    auto promise = std::make_shared<std::promise<AlsoShownColumn>>();
    reading_ = promise->get_future();
    // Nothing may leave the thread: an exception there would end the
    // program. A read that fails, or could not start, is taken as any
    // other, with what failed (see take).
    try {
        thread_ = std::jthread([promise, identifiers = identifiersOf(reference), folder, language = language_,
                                &collator, &referenceCodec, userChoice, listener = listener_]() mutable {
            try {
                promise->set_value(readAlsoShown(std::move(identifiers), folder, language, collator, referenceCodec,
                                                 userChoice));
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
            if (listener) listener();
        });
    } catch (...) {
        promise->set_exception(std::current_exception());
        if (listener_) listener_();
    }
}

void AlsoShownLanguage::clear() {
    stop();
    language_.clear();
    path_.clear();
    shownLanguage_.clear();
    shown_ = {};
}

bool AlsoShownLanguage::take(std::optional<FileError>* error) {
    if (!reading_.valid() || reading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    try {
        shown_ = reading_.get();
    } catch (const std::exception& failure) {
        shown_ = {};
        shown_.error = FileError{FileOperation::MergeLanguage, FileError::Kind::Interrupted, path_, 0, failure.what()};
    } catch (...) {
        shown_ = {};
        shown_.error = FileError{FileOperation::MergeLanguage, FileError::Kind::Interrupted, path_, 0, {}};
    }
    thread_ = std::jthread();
    shownLanguage_ = language_;
    if (error) *error = shown_.error;
    return true;
}

bool AlsoShownLanguage::wait(std::optional<FileError>* error) {
    if (!reading_.valid()) return false;
    reading_.wait();
    return take(error);
}

}  // namespace torvel::data
