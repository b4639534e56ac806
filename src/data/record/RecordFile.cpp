/*
 * Turns a record's text into entries, conflicts and an encoding, and writes the same lines back.
 * Reading splits the bytes into lines, takes the version and encoding lines first and hands the
 * others to parseEntry(), which passes conflict lines on; a line that does not parse rejects the
 * whole record. Writing escapes each text so that unescape() gives back its bytes. The two
 * directions share the words and the digit count below, so a change to the format has to be made
 * in both.
 */
#include "data/record/RecordFile.h"

#include "data/encodings/SavedEncoding.h"
#include "data/words/Words.h"
#include "platform/FileIdentity.h"
#include "platform/Files.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>

namespace torvel::data {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view versionLine = "torvel-record 1";
constexpr std::string_view encodingWord = "encoding ";
constexpr std::string_view madeWord = "made";
constexpr std::string_view acceptedWord = "accepted";
constexpr std::string_view theirsWord = "theirs";
constexpr std::string_view theirsDeletedWord = "theirs-deleted";
constexpr std::string_view baseWord = "base";
// A 64-bit hash at four bits a digit.
constexpr std::size_t hashDigits = 16;

const platform::TextCodec& utf8() { return platform::TextCodec::forEncoding("UTF-8"); }

// Tells cheaply whether a text can skip conversion, together with the codec's
// keepsPrintableAscii(). A byte from 0x80 up fails whether char is signed or not.
bool isPrintableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// Lower case only, as the writer makes it. An empty text passes, so callers check the length as
// well.
bool isHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The length of the UTF-8 character at the start of `text`; 0 when its
// bytes are not one (a stray byte, a cut or overlong sequence, a surrogate).
std::size_t utf8Length(std::string_view text) {
    // `text` must not be empty, as its first byte is read before any length check.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) return 1;
    // The lead bytes left out cannot begin a valid character: 0xC0 and 0xC1 would only give
    // overlong forms, and 0xF5 upwards goes past 0x10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, value = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, value = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, value = lead & 0x07;
    else return 0;
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // A longer form than the value needs is refused: E0 80 AF gives 0x2F, below 0x800, so the
    // result is 0. Two-byte forms need no test, as their lead starts at 0xC2.
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    return overlong || surrogate || value > 0x10FFFF ? 0 : length;
}

// Two digits even for a small byte (7 becomes \x07), because unescape() reads exactly two.
void appendHexByte(std::string& out, unsigned char byte) {
    out += "\\x";
    out.push_back("0123456789abcdef"[byte >> 4]);
    out.push_back("0123456789abcdef"[byte & 0xF]);
}

// Appends UTF-8 `text` escaped, so that it stays on one line and ends as it
// ends; `last` when nothing follows it on the line.
void appendEscaped(std::string& out, std::string_view text, bool last) {
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\\') out += "\\\\", ++i;
        else if (c == '\n') out += "\\n", ++i;
        else if (c == '\r') out += "\\r", ++i;
        else if (c == '\t') out += "\\t", ++i;
        else if (c == ' ' && last && i + 1 == text.size()) out += "\\s", ++i;
        else if ((c >= 0 && c < 0x20) || c == 0x7F) appendHexByte(out, static_cast<unsigned char>(c)), ++i;
        else if (const std::size_t length = utf8Length(text.substr(i)); length != 0) out.append(text.substr(i, length)), i += length;
        else appendHexByte(out, static_cast<unsigned char>(c)), ++i;
    }
}

// Upper case is read too, though appendHexByte() writes lower case. -1 marks a character that is
// no digit.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The bytes an escaped text stands for; none for a broken escape.
std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out.push_back(text[i]);
            continue;
        }
        // Steps on to the letter after the backslash; a backslash that ends the text has none and
        // breaks the escape.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
        case '\\': out.push_back('\\'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 's': out.push_back(' '); break;
        case 'x': {
            // Both digits must be there: in "\x41", i is 1 at the x and i + 2 is 3, within the
            // size of 4, giving 4 * 16 + 1 = 65, an 'A'.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out.push_back(static_cast<char>(high * 16 + low));
            // Stops on the second digit; the loop's own step moves past it.
            i += 2;
            break;
        }
        default: return std::nullopt;
        }
    }
    return out;
}

// A text of the reference's encoding in UTF-8; bytes that encoding does not
// read go as themselves (and are escaped as bytes).
std::string_view toUtf8(std::string_view text, const platform::TextCodec& reference, std::string& buffer) {
    // The result is either `text` itself or a view of `buffer`, so it has to be used before the
    // buffer is filled again.
    if (reference.isUtf8() || (isPrintableAscii(text) && reference.keepsPrintableAscii())) return text;
    buffer = utf8().tryEncode(reference.decodeEscaped(text)).bytes;
    return buffer;
}

// The record's text as the table holds it: unescaped, then in the
// reference's encoding. A text that encoding cannot hold stays in UTF-8: it
// can only differ from the table's, as English that changed does.
std::optional<std::string_view> tableText(std::string_view escaped, const platform::TextCodec& reference,
                                          std::deque<std::string>& converted) {
    const bool escapes = escaped.find('\\') != std::string_view::npos;
    const bool plain = reference.isUtf8() || (isPrintableAscii(escaped) && reference.keepsPrintableAscii());
    // The common case copies nothing: the view stays on the record's own bytes.
    if (!escapes && plain) return escaped;
    std::optional<std::string> bytes = escapes ? unescape(escaped) : std::string(escaped);
    if (!bytes) return std::nullopt;
    // Tested again on the unescaped bytes, since an escape in plain ASCII can stand for something
    // that is not: \xe9 or \n, for instance.
    if (!reference.isUtf8() && !(isPrintableAscii(*bytes) && reference.keepsPrintableAscii())) {
        platform::EncodeResult encoded = reference.tryEncode(utf8().decodeEscaped(*bytes));
        if (encoded.ok()) bytes = std::move(encoded.bytes);
    }
    // A deque does not move its elements when it grows at the end, so views handed out for earlier
    // texts stay valid. A vector could move its strings and leave those views dangling.
    return converted.emplace_back(std::move(*bytes));
}

// Where a record is wrong, in the interface's language (see Words.h).
std::string recordWords(const char* text) {
    return translated("RecordFile", text);
}

// parseRecord() knows no path and passes an empty one; readRecord() fills it in.
RecordRead corrupt(const fs::path& path, std::string detail) {
    return {std::nullopt, FileError{FileOperation::MergeLanguage, FileError::Kind::Corrupt, path, 0, std::move(detail)}};
}

// The word after the identifier, and what follows it.
std::pair<std::string_view, std::string_view> wordAfterIdentifier(std::string_view line) {
    // Splits at the first two spaces only: "MENU_OPEN made Open the file" gives "made" and "Open
    // the file". Both parts are empty when the line has no space or begins with one.
    const std::size_t space = line.find(' ');
    if (space == 0 || space == std::string_view::npos) return {};
    const std::string_view rest = line.substr(space + 1);
    const std::size_t end = rest.find(' ');
    if (end == std::string_view::npos) return {rest, {}};
    return {rest.substr(0, end), rest.substr(end + 1)};
}

// "identifier theirs TEXT", "identifier theirs-deleted", "identifier base
// TEXT": a conflict's lines follow one another, `theirs` first.
bool parseConflict(std::string_view line, const platform::TextCodec& reference, Record& record) {
    const auto [word, text] = wordAfterIdentifier(line);
    const std::optional<std::string_view> identifier =
        tableText(line.substr(0, line.find(' ')), reference, record.converted);
    if (!identifier) return false;
    std::optional<std::string> bytes;
    // A deletion carries no text, so anything after its word is an error. An empty text after
    // `theirs` is valid and differs from a deletion: it is stored as an empty string, not as none.
    if (word != theirsDeletedWord) {
        bytes = unescape(text);
        if (!bytes) return false;
    } else if (!text.empty()) {
        return false;
    }
    if (word == baseWord) {
        // A `base` line belongs to the conflict just before it: it is refused without one, under
        // another identifier, or when that conflict already has its base.
        if (record.conflicts.empty() || record.conflicts.back().identifier != *identifier ||
            record.conflicts.back().base)
            return false;
        record.conflicts.back().base = std::move(bytes);
        return true;
    }
    // `base` stays empty until its line comes, and remains so when both sides added the entry.
    record.conflicts.push_back({std::string(*identifier), std::move(bytes), std::nullopt});
    return true;
}

// "identifier made ENGLISH" or "identifier accepted HASH ENGLISH".
bool parseEntry(std::string_view line, const platform::TextCodec& reference, Record& record) {
    const std::size_t space = line.find(' ');
    if (space == 0 || space == std::string_view::npos) return false;
    // Conflict lines leave before the entry's own parsing, so they never become entries.
    if (recordLineKind(line) == RecordLineKind::Theirs || recordLineKind(line) == RecordLineKind::Base)
        return parseConflict(line, reference, record);
    const std::optional<std::string_view> identifier = tableText(line.substr(0, space), reference, record.converted);
    if (!identifier) return false;
    std::string_view rest = line.substr(space + 1);
    std::string_view acceptance;
    // Takes `expected` off `rest` only as a whole word, with the space after it. The min covers a
    // word that ends the line, where no space follows: "made" is 4 characters, not 5.
    const auto word = [&](std::string_view expected) {
        if (!rest.starts_with(expected) || (rest.size() > expected.size() && rest[expected.size()] != ' ')) return false;
        rest.remove_prefix(std::min(rest.size(), expected.size() + 1));
        return true;
    };
    if (word(acceptedWord)) {
        // From "accepted 5d0a7c1e93b2f468 Torvel", the word and its space are gone by now; the 16
        // digits are taken, then the space, leaving "Torvel". The line may also end right after
        // the digits, which means an empty English text.
        acceptance = rest.substr(0, std::min(rest.size(), hashDigits));
        if (acceptance.size() != hashDigits || !isHex(acceptance)) return false;
        rest.remove_prefix(hashDigits);
        if (!rest.empty() && rest.front() != ' ') return false;
        if (!rest.empty()) rest.remove_prefix(1);
    } else if (!word(madeWord)) {
        return false;
    }
    const std::optional<std::string_view> english = tableText(rest, reference, record.converted);
    if (!english) return false;
    // The entry holds views alone, into record.bytes or record.converted, and is valid only as
    // long as the record's storage is.
    record.entries.push_back({*identifier, *english, acceptance});
    return true;
}

// "encoding NAME HASH"
bool parseEncoding(std::string_view line, Record& record) {
    // The caller has checked that the line starts with the word.
    line.remove_prefix(encodingWord.size());
    const std::size_t space = line.find(' ');
    if (space == 0 || space == std::string_view::npos) return false;
    const std::string_view hex = line.substr(space + 1);
    std::uint64_t hash = 0;
    const auto [end, status] = std::from_chars(hex.data(), hex.data() + hex.size(), hash, 16);
    // from_chars alone would accept fewer digits or upper case, so the length and the digits are
    // tested too. The record is changed only once all of it holds.
    if (hex.size() != hashDigits || !isHex(hex) || status != std::errc() || end != hex.data() + hex.size())
        return false;
    record.encoding = std::string(line.substr(0, space));
    record.encodingHash = hash;
    return true;
}

}  // namespace

// Looks at the word alone and does not check the rest of the line. The version line gives Other,
// as its second word is "1".
RecordLineKind recordLineKind(std::string_view line) {
    const std::string_view word = wordAfterIdentifier(line).first;
    if (word == madeWord || word == acceptedWord) return RecordLineKind::Entry;
    if (word == theirsWord || word == theirsDeletedWord) return RecordLineKind::Theirs;
    if (word == baseWord) return RecordLineKind::Base;
    return RecordLineKind::Other;
}

void appendConflictLines(std::string& out, const RecordConflict& conflict, const platform::TextCodec& reference) {
    std::string buffer;
    const std::string_view identifier = toUtf8(conflict.identifier, reference, buffer);
    // Leaves out the space when the text is empty, so no line ends in a bare space;
    // parseConflict() reads that back as an empty text.
    const auto line = [&](std::string_view word, const std::optional<std::string>& text) {
        appendEscaped(out, identifier, false);
        out.push_back(' ');
        out += word;
        if (text && !text->empty()) {
            out.push_back(' ');
            appendEscaped(out, *text, true);
        }
        out.push_back('\n');
    };
    // This order is required: parseConflict() accepts `base` only right after its own `theirs`.
    line(conflict.theirs ? theirsWord : theirsDeletedWord, conflict.theirs);
    if (conflict.base) line(baseWord, conflict.base);
}

std::string recordFileName(std::string_view language) {
    std::string name = ".";
    name += language;
    name += ".record";
    return name;
}

RecordRead readRecord(const fs::path& path, const platform::TextCodec& reference) {
    platform::FileContents file = platform::readWholeFile(path);
    switch (file.status) {
    // No file is a normal case, returned with neither a record nor an error.
    case platform::ReadStatus::Missing: return {};
    case platform::ReadStatus::Failed:
        return {std::nullopt, FileError{FileOperation::MergeLanguage, FileError::Kind::Unreadable, path, file.error, {}}};
    case platform::ReadStatus::NotRegular:
        return {std::nullopt, FileError{FileOperation::MergeLanguage, FileError::Kind::NotRegular, path, 0, {}}};
    case platform::ReadStatus::Ok: break;
    }
    RecordRead read = parseRecord(std::move(file.bytes), reference);
    if (read.error) read.error->path = path;
    return read;
}

// Lines end in LF; a CR before it (a checkout that turned line ends into
// CRLF) is not part of the line, as a CR of a text is always escaped.
RecordRead parseRecord(std::string bytes, const platform::TextCodec& reference) {
    Record record;
    // The bytes move into the record before parsing because the entries' views point into them.
    record.bytes = std::move(bytes);
    const std::string_view text = record.bytes;
    std::size_t start = 0;
    std::size_t number = 0;
    while (start < text.size()) {
        ++number;
        const std::size_t end = text.find('\n', start);
        // Each line needs its LF, the last one included, so a file cut off while being written is
        // refused instead of losing part of a text unnoticed.
        if (end == std::string_view::npos) return corrupt({}, fill(recordWords(TORVEL_TRANSLATE_NOOP("RecordFile", "it ends in the middle of line %1")),
                                    {std::to_string(number)}));
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        start = end + 1;
        if (number == 1) {
            if (line != versionLine) return corrupt({}, fill(recordWords(TORVEL_TRANSLATE_NOOP("RecordFile", "its first line is not \"%1\"")),
                                        {versionLine}));
        } else if (number == 2 && line.starts_with(encodingWord)) {
            if (!parseEncoding(line, record)) return corrupt({}, recordWords(TORVEL_TRANSLATE_NOOP("RecordFile", "line 2 is not an encoding's")));
        } else if (!parseEntry(line, reference, record)) {
            return corrupt({}, fill(recordWords(TORVEL_TRANSLATE_NOOP("RecordFile", "line %1 is not an entry's")),
                                    {std::to_string(number)}));
        }
    }
    if (number == 0) return corrupt({}, "it is empty");
    return {std::move(record), std::nullopt};
}

// Read by lines, so a record of a million entries costs two lines: the
// version and the encoding come first.
std::optional<Record> readRecordHeader(const fs::path& path) {
    // With an error code, a missing file or a failed query gives false instead of an exception.
    std::error_code error;
    // A FIFO would block the read; anything but a regular file is no record.
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) return std::nullopt;
    if (line.ends_with('\r')) line.pop_back();
    if (line != versionLine) return std::nullopt;
    Record record;
    // getline() sets eof when it meets the end before an LF, so a second line that was cut short
    // is left out and the encoding stays empty.
    if (std::getline(in, line) && !in.eof()) {
        if (line.ends_with('\r')) line.pop_back();
        if (line.starts_with(encodingWord) && !parseEncoding(line, record)) return std::nullopt;
    }
    return record;
}

std::optional<std::string> savedEncodingIn(const Record* record, const fs::path& folder, std::string_view language,
                                           std::string_view bytes) {
    // The older file is asked only when there is no record. A record whose encoding line is
    // absent, or whose hash no longer fits, settles the matter with none.
    if (!record) return readSavedEncoding(folder / savedEncodingFileName(language), bytes);
    if (record->encoding && record->encodingHash == platform::hashBytes(bytes)) return record->encoding;
    return std::nullopt;
}

std::optional<std::string> savedEncodingOf(const fs::path& folder, std::string_view language, std::string_view bytes) {
    const std::optional<Record> header = readRecordHeader(folder / recordFileName(language));
    // A header that could not be read becomes null, which leads to the older file. The pointer is
    // used only during the call, while `header` lives.
    return savedEncodingIn(header ? &*header : nullptr, folder, language, bytes);
}

std::string recordHeader(const std::optional<std::string>& encoding, std::uint64_t encodingHash) {
    std::string header(versionLine);
    header.push_back('\n');
    if (encoding) {
        header += encodingWord;
        header += *encoding;
        header.push_back(' ');
        // Highest digit first, leading zeros kept: 0x1f is written as fourteen zeros and "1f".
        // parseEncoding() insists on all 16.
        for (int shift = 60; shift >= 0; shift -= 4) header.push_back("0123456789abcdef"[(encodingHash >> shift) & 0xF]);
        header.push_back('\n');
    }
    return header;
}

// `acceptance` is written as it is, so it must be empty or 16 lower-case hex digits for
// parseEntry() to read the line again.
void appendRecordLine(std::string& out, std::string_view identifier, std::string_view english,
                      std::string_view acceptance, const platform::TextCodec& reference) {
    // One buffer serves both texts: the identifier is already appended when the English text
    // overwrites it.
    std::string buffer;
    appendEscaped(out, toUtf8(identifier, reference, buffer), false);
    out.push_back(' ');
    if (acceptance.empty()) {
        out += madeWord;
    } else {
        out += acceptedWord;
        out.push_back(' ');
        out += acceptance;
    }
    if (!english.empty()) {
        out.push_back(' ');
        appendEscaped(out, toUtf8(english, reference, buffer), true);
    }
    out.push_back('\n');
}

}  // namespace torvel::data
