// The session's part in per-file encodings: each read chooses its file's
// encoding from the bytes it read, and edits go in as text through the
// language file's codec, which refuses what it cannot hold.
#include "data/Workspace.h"

#include "data/files/FileFormat.h"
#include "platform/Encodings.h"

#include <algorithm>

namespace torvel::data {

const platform::TextCodec& Workspace::chooseEncoding(FileFacts& file, std::string_view bytes,
                                                     const platform::Utf8Scan* scanned) {
    const std::optional<std::string> chosen =
        chosenEncodings_ ? chosenEncodings_->chosenEncoding(file.path) : std::nullopt;
    // The record's encoding line, or an earlier version's encoding file.
    FileEncoding::SavedLookup saved;
    if (&file == &languageFile_) saved = [this](std::string_view read) { return savedEncoding(read); };
    file.encoding = FileEncoding::ofRead(file.path.filename().string(), bytes, chosen, saved, scanned);
    return file.encoding.textCodec();
}

std::optional<platform::Unencodable> Workspace::setTranslationText(std::size_t row, std::u16string_view typed) {
    // Cleaned before it is encoded: the text shown is the text saved.
    const std::u16string text = oneLineText(typed);
    const platform::TextCodec& codec = languageFile_.encoding.textCodec();
    platform::EncodeResult encoded = codec.tryEncode(text);
    // A substitute ("?") would change the text silently, and bytes of
    // another encoding would leave the file in two.
    if (!encoded.ok()) return encoded.unencodable;
    setTranslation(row, encoded.bytes);
    return std::nullopt;
}

MergeResult Workspace::reinterpretLanguage() {
    table_.clearColumn(TranslationColumn, firstEntryRow);
    MergeResult result = mergeCurrentLanguage();
    tableChanged();
    statistics_.unmatched = result.unmatched.size();
    return result;
}

bool Workspace::mixesEncodings() const {
    if (languageFile_.encoding.valid || !hasLanguage()) return false;
    for (std::size_t row = 0; row < edited_.size() && row < table_.rowCount(); ++row) {
        if (!edited_[row]) continue;
        const std::string_view text = table_.cell(TranslationColumn, row);
        if (!std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            return true;
    }
    return false;
}

ConversionResult Workspace::convertLanguage(const platform::TextCodec& target) {
    ConversionResult result = convertTranslations(table_, languageFile_.encoding.textCodec(), target);
    if (result.refused) return result;
    languageFile_.encoding.choice = {target.displayName(), EncodingReason::UserChoice};
    languageFile_.encoding.codec = &target;
    // Every line is written in the target now, but for those the conversion names.
    languageFile_.encoding.valid = true;
    counted_ = false;
    modified_ = true;
    converted_ = true;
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

// The encoding a save in `written` bytes must leave behind for the next
// read to choose the one it was written in: none when the bytes alone lead
// there (the common case), so no record is kept.
std::optional<std::string> Workspace::encodingToRemember(std::string_view written) const {
    const std::string& encoding = languageFile_.encoding.name();
    try {
        if (data::chooseEncoding(languageFileName(language_), written).encoding == encoding) return std::nullopt;
    } catch (const std::exception&) {
        // Out of memory while looking: remembering is the safe side.
    }
    return encoding;
}

// The language's name for the header line, in the language file's encoding:
// the file system's bytes ("Fran\xE7ais", a Latin-1 name) written raw into a
// UTF-8 file would make it read as another encoding next time. The name is
// read as UTF-8 when it is that, else in the locale's character set, else
// as windows-1252; a character the file's encoding cannot hold becomes "?".
// Empty for a plain ASCII name, which every encoding writes as it is.
std::string Workspace::headerLanguage() const {
    if (std::all_of(language_.begin(), language_.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return {};
    const platform::TextCodec* nameCodec = &platform::TextCodec::forEncoding("UTF-8");
    if (!nameCodec->isValid(language_)) {
        const platform::TextCodec& locale = platform::TextCodec::forUserLocale();
        nameCodec = !locale.isUtf8() && locale.isValid(language_) ? &locale
                                                                  : &platform::TextCodec::forEncoding("windows-1252");
    }
    const std::u16string name = nameCodec->decode(language_);
    platform::EncodeResult encoded = languageFile_.encoding.textCodec().tryEncode(name);
    if (encoded.ok()) return std::move(encoded.bytes);
    std::string ascii;
    for (const char16_t c : name)
        if (c < 0x80) ascii.push_back(static_cast<char>(c));
        else if (c < 0xDC00 || c > 0xDFFF) ascii.push_back('?');  // one for a surrogate pair
    return ascii;
}

}  // namespace torvel::data
