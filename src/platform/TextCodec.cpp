/*
 * Converts between bytes in a named encoding and UTF-16 through ICU, with shorter ways for UTF-8,
 * one-byte code pages and plain ASCII. decode() and encode() put a substitute for what they cannot
 * convert. decodeEscaped() instead turns each unreadable byte into a surrogate pair, which
 * tryEncode() writes back as that byte, and tryEncode() reports a character the encoding lacks.
 * The constructor settles the kind and probes the converters; the other methods rely on those
 * results. forEncoding() shares one codec among all callers, so a mutex guards the converters,
 * which carry state.
 */
#include "platform/TextCodec.h"

#include "platform/Encodings.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <map>
#include <stdexcept>

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace torvel::platform {

namespace {

constexpr char16_t escapeLead = 0xDBFF;  // the lead surrogate of every invalidByteCharacter
// The pair stands for U+10FE00 plus the byte: byte E9 becomes DBFF DEE9, which is U+10FEE9. The
// byte is therefore the trail unit minus this base.
constexpr char16_t escapeTrailBase = 0xDE00;

void appendEscape(std::u16string& out, unsigned char byte) {
    out.push_back(escapeLead);
    out.push_back(static_cast<char16_t>(escapeTrailBase + byte));
}

// Needs i < text.size(). A lead at the very end, or one before any other trail, is not an escape.
bool isEscapeAt(std::u16string_view text, std::size_t i) {
    return text[i] == escapeLead && i + 1 < text.size() && text[i + 1] >= escapeTrailBase &&
           text[i + 1] <= escapeTrailBase + 0xFF;
}

// The same range as isEscapeAt(), for a code point already put together from UTF-8.
bool isEscapeCharacter(UChar32 c) { return c >= 0x10FE00 && c <= 0x10FEFF; }

// Writes each byte of a sequence the converter cannot read as a character
// of its own.
void escapeInvalidBytes(const void*, UConverterToUnicodeArgs* args, const char* codeUnits,
                        int32_t length, UConverterCallbackReason reason, UErrorCode* status) {
    if (reason > UCNV_IRREGULAR) return;  // reset, close or clone: nothing to write
    *status = U_ZERO_ERROR;
    // The cleared status tells ICU that the error is dealt with, so it goes on after these bytes.
    // A bad sequence of two bytes gives two escapes, four code units.
    for (int32_t i = 0; i < length && U_SUCCESS(*status); ++i) {
        const UChar escape[2] = {escapeLead,
                                 static_cast<UChar>(escapeTrailBase + static_cast<unsigned char>(codeUnits[i]))};
        ucnv_cbToUWriteUChars(args, escape, 2, 0, status);
    }
}

// The caller has to close the result. A name ICU does not know throws, which forUserLocale()
// relies on for its fallback.
UConverter* openConverter(const std::string& charset) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(charset.c_str(), &status);
    if (U_FAILURE(status) || !converter) {
        if (converter) ucnv_close(converter);
        throw std::invalid_argument("unknown character set: " + charset);
    }
    return converter;
}

// Plain ASCII needs no decoder: copies it and tells whether that was all.
bool copyAscii(std::string_view bytes, std::u16string& out) {
    // On false, `out` is only partly filled, so the caller must overwrite or clear it.
    out.resize(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) return false;
        out[i] = static_cast<char16_t>(bytes[i]);
    }
    return true;
}

void decodeUtf8Escaped(std::string_view bytes, std::u16string& out) {
    const auto* s = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto length = static_cast<int32_t>(bytes.size());
    out.clear();
    for (int32_t i = 0; i < length;) {
        if (s[i] < 0x80) {
            out.push_back(s[i++]);
            continue;
        }
        const int32_t start = i;
        UChar32 c;
        // An ill-formed sequence gives a negative c and leaves i past it, so the bytes from start
        // up to i are the ones to escape.
        U8_NEXT(s, i, length, c);
        // A real character in the escapes' range is escaped too, byte by
        // byte, so that no two byte strings decode alike.
        if (c < 0 || isEscapeCharacter(c)) {
            // The bytes F4 8F BB BF spell U+10FEFF, which would look just like the escape of a
            // lone FF. They become four escapes instead.
            for (int32_t j = start; j < i; ++j) appendEscape(out, s[j]);
        } else if (c < 0x10000) {
            out.push_back(static_cast<char16_t>(c));
        } else {
            out.push_back(static_cast<char16_t>(U16_LEAD(c)));
            out.push_back(static_cast<char16_t>(U16_TRAIL(c)));
        }
    }
}

// The first unpaired surrogate of `text`, which UTF-8 cannot hold.
std::optional<Unencodable> unpairedSurrogate(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        UChar32 c;
        // Pairs are joined and move i by two, so a surrogate that comes out as c has no partner.
        U16_NEXT(text.data(), i, text.size(), c);
        if (U_IS_SURROGATE(c)) return Unencodable{static_cast<char32_t>(c), at};
    }
    return std::nullopt;
}

}  // namespace

std::string userLocaleCharset() {
    std::string charset;
    // The empty name takes the locale from the environment without changing the one the process
    // uses. If it cannot be loaded, the name stays empty and ends as UTF-8 below.
    if (locale_t locale = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0))) {
        // Copied into the string here, because the text may go with the locale when that is freed.
        charset = ::nl_langinfo_l(CODESET, locale);
        ::freelocale(locale);
    }
    // The C locale reports plain ASCII; UTF-8 is its superset and what a
    // current system writes.
    if (charset.empty() || charset == "ANSI_X3.4-1968" || charset == "ASCII")
        charset = "UTF-8";
    return charset;
}

const TextCodec& TextCodec::forUserLocale() {
    // Decided at the first call and kept, so a later change of the environment has no effect.
    static const TextCodec* codec = [] {
        try {
            return &forEncoding(userLocaleCharset());
        } catch (const std::invalid_argument&) {
            return &forEncoding("UTF-8");
        }
    }();
    return *codec;
}

const TextCodec& TextCodec::forEncoding(std::string_view name) {
    // Never destroyed: codecs are kept by reference, also by other statics.
    static auto* codecs = new std::map<std::string, std::unique_ptr<TextCodec>, std::less<>>;
    static std::mutex mutex;
    // The canonical name is the key, so two spellings of one encoding share a codec; a name
    // without a canonical form stands for itself.
    const std::string displayName = canonicalEncodingName(name).value_or(std::string(name));
    // Held while a codec is built too, so that two threads cannot build the same one. A
    // constructor that throws leaves the map as it was.
    std::lock_guard lock(mutex);
    auto it = codecs->find(displayName);
    if (it == codecs->end())
        it = codecs->emplace(displayName, std::make_unique<TextCodec>(std::string(name))).first;
    return *it->second;
}

TextCodec::TextCodec(const std::string& charset)
    : name_(charset), displayName_(canonicalEncodingName(charset).value_or(charset)) {
    // Two converters for one encoding: converter_ keeps ICU's default of substituting, while
    // strict_ escapes unreadable bytes and stops at a character it cannot write.
    converter_ = openConverter(charset);
    strict_ = openConverter(charset);
    UErrorCode status = U_ZERO_ERROR;
    // Set before the probes below, which tell an unreadable byte by its escape.
    ucnv_setToUCallBack(strict_, escapeInvalidBytes, nullptr, nullptr, nullptr, &status);
    ucnv_setFromUCallBack(strict_, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    const char* canonical = ucnv_getName(converter_, &status);
    if (U_SUCCESS(status) && std::string_view(canonical) == "UTF-8") {
        kind_ = Kind::Utf8;
    } else if (ucnv_getMaxCharSize(converter_) == 1) {
        kind_ = Kind::SingleByte;
        readByteTable();
    } else {
        keepsAscii_ = readsAsciiAsAscii();
    }
    // Last, because the probe calls tryEncode(), which depends on kind_.
    readsFormatAscii_ = convertsFormatAsciiAsItself();
}

// Tried rather than listed: ICU has converters of many kinds, and what
// matters is only whether the format's bytes survive them unchanged.
bool TextCodec::convertsFormatAsciiAsItself() const {
    if (kind_ == Kind::Utf8) return true;
    std::string ascii = "\t\r\n";
    for (char c = ' '; c <= '~'; ++c) ascii.push_back(c);
    const std::u16string text(ascii.begin(), ascii.end());
    auto decoded = [this](std::string_view bytes) {
        std::u16string out;
        decodeWith(strict_, bytes, out);
        return out;
    };
    // All 98 characters at once must survive both ways, unchanged and without added bytes.
    if (decoded(ascii) != text || tryEncode(text).bytes != ascii) return false;
    // Each must survive alone too: a byte may read differently with nothing after it, as the lead
    // of a longer sequence would.
    for (std::size_t i = 0; i < ascii.size(); ++i)
        if (decoded(ascii.substr(i, 1)) != text.substr(i, 1) || tryEncode(text.substr(i, 1)).bytes != ascii.substr(i, 1))
            return false;
    // A shift state shows beside a character beyond ASCII: written twice, or
    // before ASCII, it is no longer its own bytes side by side.
    constexpr std::u16string_view beyondAscii = u"\u00E9\u00DF\u0416\u03B1\u05D0\u0639\u0E01\u0105\u0151"
                                                u"\u015F\u1EC7\u3042\u30A2\u4E2D\u570B\uAC00\u20AC";
    const std::u16string_view tail = u"A \r\n";
    for (const char16_t c : beyondAscii) {
        const std::u16string one(1, c);
        const EncodeResult alone = tryEncode(one);
        // A character the encoding lacks proves nothing either way.
        if (!alone.ok()) continue;
        // ISO-2022-JP shows the difference: one kana takes 3 bytes of escape sequence, 2 of its
        // own and 3 to return to ASCII. Two in a row take 3 + 4 + 3 = 10 bytes, not twice 8, so
        // the comparison fails.
        if (tryEncode(one + one).bytes != alone.bytes + alone.bytes ||
            tryEncode(one + std::u16string(tail)).bytes != alone.bytes + "A \r\n" ||
            decoded(alone.bytes + "A \r\n") != one + std::u16string(tail))
            return false;
    }
    return true;
}

// A multi-byte code page whose ASCII bytes stand for themselves needs no
// converter (and no lock) for plain ASCII, which most identifiers are.
bool TextCodec::readsAsciiAsAscii() const {
    // Byte 0 is there from the fill. Control bytes count as well: an encoding that shifts with ESC
    // must fail here, or copyAscii() would take its shift sequences for text.
    std::string ascii(128, '\0');
    for (std::size_t byte = 1; byte < ascii.size(); ++byte) ascii[byte] = static_cast<char>(byte);
    std::u16string decoded;
    decodeWith(strict_, ascii, decoded);
    // An escaped byte adds a unit and a swallowed one removes it, so the length is compared before
    // the units.
    if (decoded.size() != ascii.size()) return false;
    for (std::size_t i = 0; i < ascii.size(); ++i)
        if (decoded[i] != static_cast<char16_t>(ascii[i])) return false;
    return true;
}

void TextCodec::readByteTable() {
    std::u16string decoded;
    for (int byte = 0; byte < 256; ++byte) {
        const char in = static_cast<char>(byte);
        decodeWith(strict_, std::string_view(&in, 1), decoded);
        // A readable byte gives one unit and an escape two. U+FFFD then marks the unreadable bytes
        // for decodeEscaped() and isValid().
        const bool isCharacter = decoded.size() == 1;
        byteTable_[static_cast<std::size_t>(byte)] = isCharacter ? decoded[0] : u'\uFFFD';
        hasInvalidBytes_ = hasInvalidBytes_ || !isCharacter;
    }
}

TextCodec::~TextCodec() {
    if (converter_) ucnv_close(converter_);
    if (strict_) ucnv_close(strict_);
}

void TextCodec::decodeWith(UConverter* converter, std::string_view bytes, std::u16string& out) const {
    // Taken here and in the encoding methods, around each use of a converter, so callers of
    // decodeWith() take no lock themselves.
    std::lock_guard lock(mutex_);
    // Drops a shift state or half-read character left by an earlier call.
    ucnv_resetToUnicode(converter);
    // An escaped byte takes two code units, as does a character beyond U+FFFF.
    out.resize(bytes.size() * 2 + 2);
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = ucnv_toUChars(converter, out.data(), static_cast<int32_t>(out.size()),
                                   bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    // A failed conversion gives empty text, never part of one.
    out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
}

std::u16string TextCodec::decode(std::string_view bytes) const {
    std::u16string out;
    decode(bytes, out);
    return out;
}

void TextCodec::decode(std::string_view bytes, std::u16string& out) const {
    out.clear();
    if (bytes.empty()) return;
    switch (kind_) {
    case Kind::SingleByte:
        // One unit for each byte, from a table that is filled during construction and only read
        // afterwards, so no lock is needed.
        out.resize(bytes.size());
        for (std::size_t i = 0; i < bytes.size(); ++i)
            out[i] = byteTable_[static_cast<unsigned char>(bytes[i])];
        return;
    case Kind::Utf8: {
        if (copyAscii(bytes, out)) return;
        // UTF-16 never needs more units than UTF-8 has bytes: up to three bytes give one unit,
        // four give two. The extra unit is for the closing NUL.
        out.resize(bytes.size() + 1);
        int32_t length = 0;
        UErrorCode status = U_ZERO_ERROR;
        u_strFromUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, bytes.data(),
                             static_cast<int32_t>(bytes.size()), 0xFFFD, nullptr, &status);
        out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
        return;
    }
    case Kind::Other:
        // Without keepsAscii_, bytes below 0x80 may mean something else, so they must go through
        // the converter.
        if (!keepsAscii_ || !copyAscii(bytes, out)) decodeWith(converter_, bytes, out);
        return;
    }
}

bool TextCodec::keepsPrintableAscii() const {
    switch (kind_) {
    case Kind::Utf8: return true;
    case Kind::SingleByte:
        // Only the printable range counts here; keepsAscii_ covers all 128 values.
        for (char16_t byte = 0x20; byte <= 0x7E; ++byte)
            if (byteTable_[byte] != byte) return false;
        return true;
    case Kind::Other: return keepsAscii_;
    }
    return false;
}

// A character cut at `most` decodes as a substitute, or as another
// character, where the same bytes with a few more after them give the real
// one; the characters before it decode alike either way, since decoding
// goes from the start. So what both decodings share is what lies wholly
// within the cut (and the substitute of invalid bytes that go on past it,
// which shows the same either way). No encoding has a character of more
// than eight bytes.
std::u16string TextCodec::decodePrefix(std::string_view bytes, std::size_t most) const {
    if (bytes.size() <= most) return decode(bytes);
    // A byte is a whole character here, so no cut can split one.
    if (kind_ == Kind::SingleByte) return decode(bytes.substr(0, most));
    constexpr std::size_t longestCharacter = 8;
    std::u16string cut = decode(bytes.substr(0, most));
    const std::u16string longer = decode(bytes.substr(0, std::min(bytes.size(), most + longestCharacter)));
    // For 61 62 E2 82 AC in UTF-8 and `most` 4, the cut ends in a substitute where the longer text
    // has the euro sign. They differ at index 2, and "ab" is left. Passing both ends keeps the
    // comparison within the shorter text.
    const auto differ = std::mismatch(cut.begin(), cut.end(), longer.begin(), longer.end());
    cut.resize(static_cast<std::size_t>(differ.first - cut.begin()));
    return cut;
}

std::u16string TextCodec::decodeEscaped(std::string_view bytes) const {
    std::u16string out;
    decodeEscaped(bytes, out);
    return out;
}

void TextCodec::decodeEscaped(std::string_view bytes, std::u16string& out) const {
    out.clear();
    if (bytes.empty()) return;
    switch (kind_) {
    case Kind::Utf8:
        if (!copyAscii(bytes, out)) decodeUtf8Escaped(bytes, out);
        return;
    case Kind::SingleByte:
        // With every byte readable there is nothing to escape, and the plain table lookup gives
        // the same text.
        if (!hasInvalidBytes_) return decode(bytes, out);
        for (const char byte : bytes) {
            const auto b = static_cast<unsigned char>(byte);
            if (byteTable_[b] == u'\uFFFD') appendEscape(out, b);
            else out.push_back(byteTable_[b]);
        }
        return;
    case Kind::Other:
        if (!keepsAscii_ || !copyAscii(bytes, out)) decodeWith(strict_, bytes, out);
        return;
    }
}

bool TextCodec::isValid(std::string_view bytes) const {
    switch (kind_) {
    case Kind::Utf8: return isValidUtf8(bytes);
    case Kind::SingleByte:
        if (!hasInvalidBytes_) return true;
        for (const char byte : bytes)
            if (byteTable_[static_cast<unsigned char>(byte)] == u'\uFFFD') return false;
        return true;
    case Kind::Other: break;
    }
    // There is no table to ask for a multi-byte encoding, so the bytes are decoded with the strict
    // converter and searched for escapes.
    const std::u16string decoded = decodeEscaped(bytes);
    for (std::size_t i = 0; i < decoded.size(); ++i)
        if (isEscapeAt(decoded, i)) return false;
    return true;
}

EncodeResult TextCodec::tryEncode(std::u16string_view text) const {
    EncodeResult result;
    // Text between escapes is encoded in runs. For "a", the escape of E9 and "b", the run "a" is
    // written, then the byte E9, then the run "b", which starts at unit 3.
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isEscapeAt(text, i)) continue;
        if (!encodeRun(text.substr(runStart, i - runStart), runStart, result)) return result;
        result.bytes.push_back(static_cast<char>(text[i + 1] - escapeTrailBase));
        // Leaves i on the trail unit, so the loop's own step goes to the unit after the escape.
        runStart = ++i + 1;
    }
    // The last run, possibly empty. A failure is already recorded in `result`, so the return value
    // adds nothing.
    encodeRun(text.substr(runStart), runStart, result);
    return result;
}

// Appends the bytes of `run`, which starts at `offset` of the whole text; on
// failure names the character and empties the bytes.
bool TextCodec::encodeRun(std::u16string_view run, std::size_t offset, EncodeResult& result) const {
    if (run.empty()) return true;
    if (kind_ == Kind::Utf8) {
        // Looked for beforehand, because u_strToUTF8 would refuse the whole run without saying
        // where.
        if (auto bad = unpairedSurrogate(run)) {
            // Replaces the whole result, so bytes of earlier runs go too; the offset turns a place
            // in the run into one in the text.
            result = {{}, Unencodable{bad->character, bad->position + offset}};
            return false;
        }
        const std::size_t start = result.bytes.size();
        // Three bytes a unit are enough: a single unit needs at most three, and a surrogate pair
        // four for its two.
        result.bytes.resize(start + run.size() * 3);
        int32_t length = 0;
        UErrorCode status = U_ZERO_ERROR;
        u_strToUTF8(result.bytes.data() + start, static_cast<int32_t>(run.size() * 3), &length,
                    run.data(), static_cast<int32_t>(run.size()), &status);
        result.bytes.resize(start + static_cast<std::size_t>(length));
        return true;
    }
    std::lock_guard lock(mutex_);
    // Each run starts from the initial state, as a raw byte may have been written just before it.
    ucnv_resetFromUnicode(strict_);
    std::string bytes(run.size() * static_cast<std::size_t>(ucnv_getMaxCharSize(strict_)) + 16, '\0');
    char* target = bytes.data();
    const UChar* source = run.data();
    UErrorCode status = U_ZERO_ERROR;
    // The `true` marks the end of the input: a lead surrogate left at the end is reported rather
    // than held back, and an encoding with shift states returns to its initial one.
    ucnv_fromUnicode(strict_, &target, bytes.data() + bytes.size(), &source, run.data() + run.size(),
                     nullptr, true, &status);
    if (U_FAILURE(status)) {
        UChar bad[4];
        int8_t length = 4;
        UErrorCode ignored = U_ZERO_ERROR;
        ucnv_getInvalidUChars(strict_, bad, &length, &ignored);
        const char32_t character = length == 2 ? U16_GET_SUPPLEMENTARY(bad[0], bad[1]) : bad[0];
        // `source` already stands behind the character that failed. For "ab" and an emoji the
        // encoding lacks, it is at 4, the length is 2 and the position 2.
        const auto position = static_cast<std::size_t>(source - run.data()) - static_cast<std::size_t>(length);
        result = {{}, Unencodable{character, position + offset}};
        return false;
    }
    result.bytes.append(bytes.data(), static_cast<std::size_t>(target - bytes.data()));
    return true;
}

// Does not undo escapes: a pair is encoded as the character it spells, four bytes in UTF-8.
// Turning it back into its byte takes tryEncode().
std::string TextCodec::encode(std::u16string_view text) const {
    std::string out;
    if (text.empty()) return out;
    if (kind_ == Kind::Utf8) {
        // An unpaired surrogate becomes U+FFFD, three bytes, so three a unit still hold; the last
        // one is for the NUL.
        out.resize(text.size() * 3 + 1);
        int32_t length = 0;
        UErrorCode status = U_ZERO_ERROR;
        u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, text.data(),
                           static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
        out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
        return out;
    }
    std::lock_guard lock(mutex_);
    // converter_ rather than strict_, which would stop at the first character the encoding lacks.
    ucnv_reset(converter_);
    out.resize(text.size() * static_cast<std::size_t>(ucnv_getMaxCharSize(converter_)) + 1);
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = ucnv_fromUChars(converter_, out.data(), static_cast<int32_t>(out.size()),
                                     text.data(), static_cast<int32_t>(text.size()), &status);
    out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return out;
}

}  // namespace torvel::platform
