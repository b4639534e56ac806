// The one place where 8-bit text becomes Unicode and back, in the encoding of
// one file: UTF-8, a single-byte code page or a multi-byte one. Files are
// never converted here; display, editing, find, the checks and the
// identifier comparison go through a codec of the file the bytes came from.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct UConverter;

namespace torvel::platform {

// The character that stands for a byte that is no text in an encoding, when
// texts are decoded for comparison: one of its own per byte value, in the
// private use plane, so two texts that differ only in invalid bytes stay
// different and no collator ignores it.
constexpr char32_t invalidByteCharacter(unsigned char byte) { return 0x10FE00 + byte; }

// The first character of a text that an encoding cannot hold.
struct Unencodable {
    char32_t character;
    std::size_t position;  // in UTF-16 code units from the start of the text
};

struct EncodeResult {
    std::string bytes;                       // empty when something cannot be held
    std::optional<Unencodable> unencodable;  // none on success
    bool ok() const { return !unencodable; }
};

class TextCodec {
public:
    // The codec of the locale's character set (LC_ALL, LC_CTYPE, LANG).
    static const TextCodec& forUserLocale();
    // A codec that lives as long as the program, one per encoding whatever
    // alias names it; the same object on every call, so it may be kept by
    // reference. Throws std::invalid_argument for an encoding ICU does not know.
    static const TextCodec& forEncoding(std::string_view name);

    // Throws std::invalid_argument for a character set ICU does not know.
    explicit TextCodec(const std::string& charset);
    ~TextCodec();
    TextCodec(const TextCodec&) = delete;
    TextCodec& operator=(const TextCodec&) = delete;

    // The name it was made with, and the one to show ("windows-1252").
    const std::string& name() const { return name_; }
    const std::string& displayName() const { return displayName_; }

    bool isUtf8() const { return kind_ == Kind::Utf8; }
    // One byte is one character: `byteTable()` then reads every byte.
    bool isSingleByte() const { return kind_ == Kind::SingleByte; }
    // Every printable ASCII byte (space to '~') is that same character,
    // whatever surrounds it: a text of such bytes alone decodes as ASCII.
    bool keepsPrintableAscii() const;
    // The bytes a file of this format is made of (tab, CR, LF, space and
    // printable ASCII) are those same characters, one byte each, and stay so
    // after any other character: no shift states, escapes or byte order
    // marks. Only such an encoding can read or write the format; UTF-16,
    // UTF-32, EBCDIC, UTF-7, SCSU, BOCU-1, HZ and ISO-2022 cannot. Found by
    // converting the ASCII range and a few characters beyond it both ways.
    bool readsFormatAscii() const { return readsFormatAscii_; }
    // Single-byte only: the character of each byte, U+FFFD for a byte that
    // is none.
    const std::array<char16_t, 256>& byteTable() const { return byteTable_; }

    // For display: bytes that are not valid in the encoding become U+FFFD.
    std::u16string decode(std::string_view bytes) const;
    void decode(std::string_view bytes, std::u16string& out) const;
    // For display of a long text: the characters that lie wholly within its
    // first `most` bytes (all of them when it is no longer), so that a cell
    // of a hundred megabytes costs a page to show. A character that goes on
    // past the cut is left out, whatever the encoding's sequences are.
    std::u16string decodePrefix(std::string_view bytes, std::size_t most) const;
    // For comparison: each byte that is not valid becomes
    // invalidByteCharacter(byte), so different bytes never decode alike.
    std::u16string decodeEscaped(std::string_view bytes) const;
    void decodeEscaped(std::string_view bytes, std::u16string& out) const;
    // Every byte is part of a character of the encoding.
    bool isValid(std::string_view bytes) const;

    // The bytes of `text`, or the first character the encoding cannot hold;
    // never a substitute. invalidByteCharacter(b) becomes the byte b again,
    // so tryEncode(decodeEscaped(bytes)) gives `bytes` back.
    EncodeResult tryEncode(std::u16string_view text) const;
    // Characters the encoding cannot hold become its substitute ('?').
    std::string encode(std::u16string_view text) const;

private:
    enum class Kind { Utf8, SingleByte, Other };
    void readByteTable();
    bool readsAsciiAsAscii() const;
    bool convertsFormatAsciiAsItself() const;
    void decodeWith(UConverter* converter, std::string_view bytes, std::u16string& out) const;
    bool encodeRun(std::u16string_view run, std::size_t offset, EncodeResult& result) const;

    std::string name_;
    std::string displayName_;
    Kind kind_ = Kind::Other;
    std::array<char16_t, 256> byteTable_{};
    bool hasInvalidBytes_ = false;  // single-byte: some byte is no character
    bool keepsAscii_ = false;       // each ASCII byte alone is its own character
    bool readsFormatAscii_ = false;
    mutable std::mutex mutex_;  // guards the converters, which are stateful
    UConverter* converter_ = nullptr;  // substitutes
    UConverter* strict_ = nullptr;     // escapes invalid bytes; stops at unencodable characters
};

// The locale's character set name as the C library reports it, or "UTF-8"
// where the locale leaves it at plain ASCII.
std::string userLocaleCharset();

}  // namespace torvel::platform
