// The session's part in per-file encodings: each read chooses its file's
// encoding from the bytes it read, edits go in as text through the language
// file's codec, and a save never writes what that codec cannot hold.
#include "data/Workspace.h"

#include "data/DottedI.h"
#include "data/FileFormat.h"
#include "platform/IdentifierCollator.h"

#include <algorithm>

namespace torvel::data {

namespace {

// How many rows a refused save names before "and N more".
constexpr std::size_t namedRows = 5;

}  // namespace

const platform::TextCodec& Workspace::chooseEncoding(FileFacts& file, std::string_view bytes,
                                                     const platform::Utf8Scan* scanned) {
    const std::optional<std::string> chosen = preference_ ? preference_(file.path) : std::nullopt;
    file.encoding = FileEncoding::choose(file.path.filename().string(), bytes,
                                         chosen ? std::optional<std::string_view>(*chosen) : std::nullopt, scanned);
    return file.encoding.textCodec();
}

std::optional<FileError> Workspace::reloadReferenceFile() {
    ++referenceGeneration_;
    reference_.encoding = {};
    return data::reloadReference(
        table_, folder_, readOnly_ ? nullptr : &reference_.identity,
        [this](std::string_view bytes, const platform::Utf8Scan* scanned) -> const platform::TextCodec& {
            return chooseEncoding(reference_, bytes, scanned);
        },
        &referenceUnread_);
}

void Workspace::readAhead(std::string_view language) {
    readAhead_ = std::make_unique<LanguageReadAhead>(folder_, language, readOnly_ ? Identify::No : Identify::Yes);
}

// A missing file has the encoding that empty bytes (or the user) give it:
// that is what its first save writes.
MergeResult Workspace::mergeCurrentLanguage() {
    languageFile_.path = folder_ / languageFileName(language_);
    chooseEncoding(languageFile_, {});
    MergeResult result = mergeLanguage(table_, folder_, language_, collator_, reference_.encoding.textCodec(),
                                       [this](std::string_view bytes,
                                              const platform::Utf8Scan* scanned) -> const platform::TextCodec& {
                                           return chooseEncoding(languageFile_, bytes, scanned);
                                       },
                                       readOnly_ ? Identify::No : Identify::Yes, readAhead_.get());
    readAhead_.reset();
    languageFile_.identity = result.file;
    result.dottedI = unmatchedOnlyByDottedI(table_, result.unmatched, collator_, reference_.encoding.textCodec(),
                                            languageFile_.encoding.textCodec());
    if (!result.dottedI.empty()) result.dottedILocale = collator_.localeName();
    return result;
}

std::optional<platform::Unencodable> Workspace::setTranslationText(std::size_t row, std::u16string_view typed) {
    // Cleaned before it is kept aside too: the text shown is the text saved.
    const std::u16string text = oneLineText(typed);
    const platform::TextCodec& codec = languageFile_.encoding.textCodec();
    platform::EncodeResult encoded = codec.tryEncode(text);
    if (encoded.ok()) {
        setTranslation(row, encoded.bytes);
        return std::nullopt;
    }
    // The substitutes stand in the table for the figures and the checks; the
    // text itself waits here for an encoding that can hold it.
    setTranslation(row, codec.encode(text));
    unencodable_.set(row, std::u16string(text), encoded.unencodable->character);
    return encoded.unencodable;
}

MergeResult Workspace::reinterpretLanguage() {
    table_.clearColumn(TranslationColumn, 1);
    MergeResult result = mergeCurrentLanguage();
    tableChanged();
    statistics_.unmatched = result.unmatched.size();
    return result;
}

ConversionResult Workspace::convertLanguage(const platform::TextCodec& target) {
    ConversionResult result = convertTranslations(table_, languageFile_.encoding.textCodec(), target);
    if (result.refused) return result;
    // Texts kept aside for want of room in the old encoding may fit now.
    UnencodableEdits waiting = std::move(unencodable_);
    unencodable_ = {};
    languageFile_.encoding.choice = {target.displayName(), EncodingReason::UserChoice};
    languageFile_.encoding.codec = &target;
    counted_ = false;
    for (const auto& [row, edit] : waiting.edits()) setTranslationText(row, edit.text);
    modified_ = true;
    return result;
}

// The language file names English.txt's entries by their identifiers, so
// it writes them in its own encoding: read back, they match again. Plain
// ASCII, and an identifier the language's encoding cannot hold, go as they are.
Respell Workspace::identifierRespelling() const {
    const platform::TextCodec& from = reference_.encoding.textCodec();
    const platform::TextCodec& to = languageFile_.encoding.textCodec();
    if (&from == &to) return {};
    return [&from, &to](std::string_view identifier, std::string& buffer) -> std::string_view {
        if (std::all_of(identifier.begin(), identifier.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            return identifier;
        platform::EncodeResult encoded = to.tryEncode(from.decodeEscaped(identifier));
        if (!encoded.ok()) return identifier;
        buffer = std::move(encoded.bytes);
        return buffer;
    };
}

// "French.txt was not saved: windows-1252 cannot hold "€" (row 3), "ж"
// (row 7) and 2 more rows; nothing was written."
std::optional<FileError> Workspace::unencodableError() const {
    if (unencodable_.empty()) return std::nullopt;
    std::string detail = languageFile_.encoding.name() + " cannot hold ";
    std::size_t named = 0;
    for (const auto& [row, edit] : unencodable_.edits()) {
        if (named == namedRows) break;
        if (named++ != 0) detail += ", ";
        detail += "\"" + utf8Character(edit.character) + "\" (row " + std::to_string(row) + ")";
    }
    if (unencodable_.size() > named) detail += " and " + std::to_string(unencodable_.size() - named) + " more rows";
    return FileError{FileOperation::Save, FileError::Kind::Unencodable, languageFile_.path, 0, detail};
}

}  // namespace torvel::data
