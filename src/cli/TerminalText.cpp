/*
 * Rewrites bytes of a known encoding as text fit for display or as a JSON string. Both routes
 * decode with decodeEscaped, which turns a byte that is no text into a reserved character, and
 * then go through the result by code point. For display, textFor collects encodable characters in
 * a run and writes it out before each escape, which keeps the input's order; the public display
 * functions only pick its codecs. The JSON route needs no target codec, as all it writes is ASCII.
 */
#include "cli/TerminalText.h"

#include "platform/TextCodec.h"

#include <cstdio>

namespace torvel::cli {

namespace {

// The code points of a text that decodeEscaped gave, pairs joined.
template <typename Visit>
void forEachCodePoint(const std::u16string& text, Visit visit) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and the
        // increment inside skips the second half. A surrogate without its partner is visited as it
        // stands.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        visit(c);
    }
}

// The byte an invalid-byte character stands for, if it is one.
bool invalidByte(char32_t c, unsigned& byte) {
    // The 256 reserved characters are taken as one consecutive range, so subtracting the first
    // gives the byte. `byte` is left untouched when the answer is false.
    if (c < platform::invalidByteCharacter(0) || c > platform::invalidByteCharacter(0xFF)) return false;
    byte = static_cast<unsigned>(c - platform::invalidByteCharacter(0));
    return true;
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// The embeddings, overrides and isolates that reorder what follows them: a
// name holding U+202E would show the rest of a line backwards.
bool isBidiControl(char32_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string escape(const char* format, unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Reverses the joining in forEachCodePoint: 0x1F600 less 0x10000 is 0xF600, which splits into
// 0xD83D and 0xDE00.
void appendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
        return;
    }
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

std::string textFor(const platform::TextCodec& terminal, std::string_view bytes, const platform::TextCodec& codec) {
    std::string out;
    std::u16string run;  // characters waiting to be written in the terminal's set
    auto flush = [&] {
        if (!run.empty()) out += terminal.encode(run);
        run.clear();
    };
    forEachCodePoint(codec.decodeEscaped(bytes), [&](char32_t c) {
        unsigned byte = 0;
        std::u16string one;
        appendUtf16(one, c);
        // An invalid byte is escaped with its original value, not with the code of the reserved
        // character that carries it; a control character uses its own code.
        if (invalidByte(c, byte) || isControl(c)) {
            flush();
            out += escape("\\x%02x", invalidByte(c, byte) ? byte : static_cast<unsigned>(c));
        } else if (isBidiControl(c) || !terminal.tryEncode(one).ok()) {
            flush();
            out += escape("\\u{%04X}", static_cast<unsigned>(c));
        } else {
            run += one;
        }
    });
    // Text after the last escape, or a whole text without escapes, is still waiting in `run` here.
    flush();
    return out;
}

}  // namespace

std::string terminalText(std::string_view bytes, const platform::TextCodec& codec) {
    return textFor(platform::TextCodec::forUserLocale(), bytes, codec);
}

std::string utf8Text(std::string_view bytes, const platform::TextCodec& codec) {
    return textFor(platform::TextCodec::forEncoding("UTF-8"), bytes, codec);
}

std::string jsonString(std::string_view bytes, const platform::TextCodec& codec) {
    std::string json = "\"";
    forEachCodePoint(codec.decodeEscaped(bytes), [&](char32_t c) {
        unsigned byte = 0;
        if (invalidByte(c, byte)) {
            // JSON has no \x escape, so the backslash is doubled: byte 0xFA is written as \\xfa,
            // which a reader turns into the four characters \xfa.
            json += escape("\\\\x%02x", byte);
        } else if (c == U'"' || c == U'\\') {
            json += '\\';
            json += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            json += static_cast<char>(c);
        } else {
            std::u16string units;
            appendUtf16(units, c);
            for (const char16_t unit : units) json += escape("\\u%04x", unit);
        }
    });
    return json + "\"";
}

std::string shownFile(std::string_view name) {
    return terminalText(name, platform::TextCodec::forUserLocale());
}

}  // namespace torvel::cli
