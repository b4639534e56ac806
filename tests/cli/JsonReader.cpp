/*
 * Parses a text that is one JSON array of flat objects, whose values are strings, whole numbers or
 * null, and throws on anything else, such as nested arrays, fractions or true. A single position
 * moves forward through the text: the array asks for objects, each object for keys and values, and
 * none of them steps back. The first mismatch ends the reading with an exception, so a caller
 * never gets half a result.
 */
#include "JsonReader.h"

#include <cctype>
#include <stdexcept>

namespace torvel::test {

namespace {

class Reader {
public:
    // Keeps only a view, so the text must outlive the reader.
    explicit Reader(std::string_view text) : text_(text) {}

    std::vector<JsonObject> document() {
        std::vector<JsonObject> objects;
        expect('[');
        // After a comma another object must follow, so "[{},]" fails at the closing bracket.
        if (!consume(']')) {
            do objects.push_back(object());
            while (consume(','));
            expect(']');
        }
        skipSpace();
        if (pos_ != text_.size()) fail("text after the array");
        return objects;
    }

private:
    JsonObject object() {
        JsonObject result;
        expect('{');
        if (consume('}')) return result;
        do {
            std::string key = string();
            expect(':');
            // JSON parsers often let the last of two equal keys win; here a repeated key is an
            // error, so that it cannot go unnoticed.
            if (!result.emplace(key, value()).second) fail("duplicate key " + key);
        } while (consume(','));
        expect('}');
        return result;
    }

    JsonValue value() {
        skipSpace();
        // Looks without moving, because string() takes the opening quote itself.
        if (peek() == '"') return string();
        if (text_.substr(pos_, 4) == "null") {
            pos_ += 4;
            return nullptr;
        }
        std::size_t start = pos_;
        if (peek() == '-') ++pos_;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
        // Neither a digit nor a minus sign was found, which is where words such as true end up.
        if (pos_ == start) fail("a value");
        return std::stoll(std::string(text_.substr(start, pos_ - start)));
    }

    std::string string() {
        // Space is skipped before the opening quote only; from here on characters are taken one by
        // one, so spaces inside the string are kept.
        expect('"');
        std::string result;
        for (;;) {
            if (pos_ >= text_.size()) fail("end of string");
            const char c = text_[pos_++];
            if (c == '"') return result;
            // Without the cast, bytes from 0x80 up would be negative where char is signed, and
            // UTF-8 text would be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20) fail("raw control character");
            if (c != '\\') {
                result += c;
                continue;
            }
            const char escaped = next();
            switch (escaped) {
            case '"': case '\\': case '/': result += escaped; break;
            case 'n': result += '\n'; break;
            case 't': result += '\t'; break;
            case 'r': result += '\r'; break;
            case 'b': result += '\b'; break;
            case 'f': result += '\f'; break;
            case 'u': appendUtf8(result, codePoint()); break;
            default: fail("bad escape");
            }
        }
    }

    char32_t codePoint() {
        char32_t unit = hex4();
        if (unit >= 0xd800 && unit < 0xdc00) {
            if (next() != '\\' || next() != 'u') fail("lone high surrogate");
            const char32_t low = hex4();
            if (low < 0xdc00 || low >= 0xe000) fail("bad low surrogate");
            unit = 0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00);
        }
        return unit;
    }

    char32_t hex4() {
        if (pos_ + 4 > text_.size()) fail("short \\u escape");
        const std::string digits(text_.substr(pos_, 4));
        pos_ += 4;
        std::size_t used = 0;
        const unsigned long value = std::stoul(digits, &used, 16);
        // Conversion stops at the first character that is no hex digit: "12g4" uses two of the
        // four and is refused.
        if (used != 4) fail("bad \\u escape");
        return static_cast<char32_t>(value);
    }

    // Puts the high bits in the first byte and six bits in each one after it: 0xe9 becomes 0xc3
    // 0xa9.
    static void appendUtf8(std::string& out, char32_t c) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xc0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xe0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        }
    }

    void skipSpace() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    // At the end it gives a zero byte, which matches none of the characters the grammar asks for,
    // so callers need no check of their own.
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    char next() {
        if (pos_ >= text_.size()) fail("unexpected end");
        return text_[pos_++];
    }
    // Skips space even when it then returns false; the position stays before the unmatched
    // character, ready for the next attempt.
    bool consume(char c) {
        skipSpace();
        if (peek() != c) return false;
        ++pos_;
        return true;
    }
    void expect(char c) {
        if (!consume(c)) fail(std::string("expected '") + c + "'");
    }
    // Being noreturn, it can end a branch of a function that must return a value. The offset is
    // where reading stood, which may be just past the character at fault.
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("JSON: " + what + " at offset " + std::to_string(pos_));
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::vector<JsonObject> readJsonArrayOfObjects(std::string_view text) {
    return Reader(text).document();
}

}  // namespace torvel::test
