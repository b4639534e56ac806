/*
 * Parses a text in one pass from left to right and fills the caller's PrintfFormat. Parser::run
 * goes from "%" to "%"; for each, directive() reads number, flags, width, precision, length and
 * conversion through one shared cursor, p_, while take() records the arguments met on the way. A
 * problem found during the scan ends it, and the numbering as a whole is checked only after a scan
 * without problems. The directive and problem texts are views into the parsed text, which must
 * therefore outlive the result.
 */
#include "data/checks/PrintfFormat.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace torvel::data {

namespace {

// An argument type: a basic kind, whether unsigned, and a size. Sizes that C
// passes alike stay apart on purpose ("%ld" and "%d" differ on other systems).
namespace type {
constexpr std::uint32_t None = 0;
constexpr std::uint32_t Integer = 1;
constexpr std::uint32_t Double = 2;
constexpr std::uint32_t Char = 3;
constexpr std::uint32_t String = 4;
constexpr std::uint32_t Pointer = 5;
constexpr std::uint32_t CountPointer = 6;
// The basic kinds are plain numbers in bits 0 to 2, so flags start at bit 3 and combine with a
// kind by "|": "%lu" is 1 + 8 + 64 = 73.
constexpr std::uint32_t Unsigned = 1u << 3;
// Sizes, from bit 4 on.
constexpr std::uint32_t Short = 1u << 4;
constexpr std::uint32_t CharSize = 2u << 4;
constexpr std::uint32_t Long = 1u << 6;
constexpr std::uint32_t LongLong = 2u << 6;
constexpr std::uint32_t IntMax = 1u << 8;
constexpr std::uint32_t SizeT = 1u << 9;
constexpr std::uint32_t PtrDiff = 1u << 10;
constexpr std::uint32_t Bits32 = 1u << 11;
constexpr std::uint32_t Bits64 = 1u << 12;
constexpr std::uint32_t Least = 1u << 13;  // with Bits8 to Bits64: int_least64_t
constexpr std::uint32_t Fast = 1u << 14;
constexpr std::uint32_t Bits8 = 1u << 15;
constexpr std::uint32_t Bits16 = 1u << 16;
constexpr std::uint32_t IntPtr = 1u << 17;
// Shares the bit of Long, so "%ls" and "%S" yield the same type, as do "%lc" and "%C".
constexpr std::uint32_t Wide = Long;
}  // namespace type

bool isDigit(char c) { return c >= '0' && c <= '9'; }

class Parser {
public:
    Parser(std::string_view text, FormatText role, PrintfFormat& out) : s_(text), role_(role), out_(out) {}

    void run() {
        for (std::size_t i = s_.find('%'); i != std::string_view::npos && out_.isValid();
             i = s_.find('%', p_)) {
            start_ = i;
            p_ = i + 1;
            directive();
        }
        if (out_.isValid()) checkNumbers();
    }

private:
    // Reads past the end as NUL, which matches no flag, digit or conversion, so the scanning loops
    // need no bounds checks of their own.
    char at(std::size_t i) const { return i < s_.size() ? s_[i] : '\0'; }
    char here() const { return at(p_); }

    void fail(FormatProblem problem) {
        out_.problem = problem;
        std::size_t end = std::min(p_ + 1, s_.size());
        // The whole UTF-8 character, so that a message can quote it.
        if (static_cast<unsigned char>(at(p_)) >= 0xC0)
            while ((static_cast<unsigned char>(at(end)) & 0xC0) == 0x80) ++end;
        out_.problemText = s_.substr(start_, end - start_);
    }

    // "n$" at p_: n, with p_ past the "$"; 0 and p_ unmoved when there is none.
    unsigned argumentNumber() {
        std::size_t q = p_;
        // The loop's bound keeps n at 999999 or less, so it cannot overflow; a longer number
        // leaves a digit where the "$" should be and counts as no number.
        unsigned n = 0;
        while (isDigit(at(q)) && n < 100000) n = n * 10 + unsigned(at(q++) - '0');
        if (q == p_ || at(q) != '$') return 0;
        // Tested only once the "$" is seen, as "%05d" also starts with a zero, which is then left
        // to flags().
        if (n == 0) {
            p_ = q;
            fail(FormatProblem::ArgumentZero);
            return 0;
        }
        p_ = q + 1;
        return n;
    }

    void directive() {
        ++out_.directives;
        // Marks where this directive's arguments begin, because its full text is known only at its
        // end: "%*.*f" takes three, and the loop below gives each the same view.
        firstArgumentOfDirective_ = out_.arguments.size();
        unsigned number = argumentNumber();
        if (!out_.isValid()) return;
        flags();
        if (!count()) return;
        if (here() == '.' && (++p_, !count())) return;
        std::uint32_t t = conversion();
        if (!out_.isValid()) return;
        ++p_;
        // The value is taken after width and precision, as printf does: in "%*d" argument 1 is the
        // width and 2 the value.
        if (t != type::None) take(number, t);
        for (std::size_t k = firstArgumentOfDirective_; k < out_.arguments.size(); ++k)
            out_.arguments[k].directive = s_.substr(start_, p_ - start_);
    }

    void flags() {
        for (;; ++p_) {
            char c = here();
            if (c == ' ' || c == '+' || c == '-' || c == '#' || c == '0' || c == '\'') continue;
            // "I64" and "I32" are lengths even in a translation, so "%I64d" must leave its "I" for
            // length(), while the "I" of "%Id" is skipped as a flag.
            bool lengthI = s_.substr(p_, 3) == "I64" || s_.substr(p_, 3) == "I32";
            if (c == 'I' && role_ == FormatText::Translation && !lengthI) continue;
            return;
        }
    }

    // A width or precision: digits, or "*" or "*n$" that takes an int.
    bool count() {
        if (here() != '*') {
            while (isDigit(here())) ++p_;
            return true;
        }
        ++p_;
        unsigned number = argumentNumber();
        if (!out_.isValid()) return false;
        take(number, type::Integer);
        return out_.isValid();
    }

    std::uint32_t length() {
        for (auto [name, size] : {std::pair{"I64", type::Bits64}, std::pair{"I32", type::Bits32}}) {
            if (s_.substr(p_, 3) == name) {
                p_ += 3;
                return size;
            }
        }
        std::uint32_t size = 0;
        for (;; ++p_) {
            switch (here()) {
            // A repeated letter moves up one size and stays there: "h" gives Short, "hh" CharSize.
            // A letter of another group replaces what came before.
            case 'h': size = size & (type::Short | type::CharSize) ? type::CharSize : type::Short; break;
            case 'l': size = size & (type::Long | type::LongLong) ? type::LongLong : type::Long; break;
            case 'L': case 'q': size = type::LongLong; break;
            case 'j': size = type::IntMax; break;
            case 'z': case 'Z': size = type::SizeT; break;
            case 't': size = type::PtrDiff; break;
            default: return size;
            }
        }
    }

    std::uint32_t conversion() {
        if (here() == '<') return inttypesMacro();
        std::uint32_t size = length();
        bool wide = size & (type::Long | type::LongLong);
        switch (here()) {
        case '%': case 'm': return type::None;
        case 'c': return type::Char | (wide ? type::Wide : 0);
        case 'C': return type::Char | type::Wide;
        case 's': return type::String | (wide ? type::Wide : 0);
        case 'S': return type::String | type::Wide;
        case 'd': case 'i': return type::Integer | size;
        case 'o': case 'u': case 'x': case 'X': return type::Integer | type::Unsigned | size;
        case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A':
            // Only the LongLong bit is kept, so "%lf" and "%f" match while "%Lf" stays apart.
            return type::Double | (size & type::LongLong);
        case 'p': return type::Pointer;
        case 'n': return type::CountPointer | size;
        default:
            // A NUL inside the text is a bad conversion; only one read at the end means that the
            // text stopped short.
            fail(here() == '\0' && p_ >= s_.size() ? FormatProblem::Unterminated : FormatProblem::BadConversion);
            return type::None;
        }
    }

    // "<PRId64>", "<PRIuMAX>", "<PRIxLEAST32>": ends on the ">".
    std::uint32_t inttypesMacro() {
        std::size_t close = s_.find('>', p_);
        std::string_view name = s_.substr(p_ + 1, close == std::string_view::npos ? 0 : close - p_ - 1);
        // Five characters are the least that hold "PRI", a conversion letter and a size, so
        // name[3] and substr(4) below stay in range.
        if (close == std::string_view::npos || !name.starts_with("PRI") || name.size() < 5) {
            p_ = close == std::string_view::npos ? s_.size() : close;
            fail(close == std::string_view::npos ? FormatProblem::Unterminated : FormatProblem::BadConversion);
            return type::None;
        }
        std::uint32_t t = type::Integer;
        char c = name[3];
        if (c == 'u' || c == 'o' || c == 'x' || c == 'X') t |= type::Unsigned;
        else if (c != 'd' && c != 'i') t = type::None;
        // "PRIdLEAST32" gives Least | Bits32 here, and "PRId64" ends up as the same type as
        // "%I64d".
        std::uint32_t size = macroSize(name.substr(4));
        p_ = close;
        if (t == type::None || size == 0) {
            fail(FormatProblem::BadConversion);
            return type::None;
        }
        return t | size;
    }

    static std::uint32_t macroSize(std::string_view size) {
        if (size == "MAX") return type::IntMax;
        if (size == "PTR") return type::IntPtr;
        std::uint32_t kind = 0;
        if (size.starts_with("LEAST")) kind = type::Least, size.remove_prefix(5);
        else if (size.starts_with("FAST")) kind = type::Fast, size.remove_prefix(4);
        if (size == "8") return kind | type::Bits8;
        if (size == "16") return kind | type::Bits16;
        if (size == "32") return kind | type::Bits32;
        if (size == "64") return kind | type::Bits64;
        return 0;
    }

    void take(unsigned number, std::uint32_t t) {
        bool numbered = number != 0;
        // The first argument taken sets the style for the whole text; "%%" takes none and so sets
        // nothing.
        if (!out_.arguments.empty() && numbered != out_.numbered) {
            fail(FormatProblem::MixedNumbering);
            return;
        }
        out_.numbered = numbered;
        if (!numbered) number = unsigned(out_.arguments.size()) + 1;
        out_.arguments.push_back({number, t, {}});
    }

    // One argument taken twice must be taken as one type, and every argument
    // up to the highest must be taken, or printf cannot find them. In one
    // pass: a text of megabytes can take a hundred thousand.
    void checkNumbers() {
        // Unnumbered arguments count up without gaps or repeats, so there is nothing to check.
        if (!out_.numbered) return;
        // Up to 32 arguments, comparing pairs costs at most 32 * 31 / 2 = 496 comparisons; beyond
        // that the cost would grow with the square, so the map takes over.
        constexpr std::size_t checkedInPlace = 32;
        if (out_.arguments.size() <= checkedInPlace) return checkFewNumbers();
        std::unordered_map<unsigned, std::uint32_t> types;  // at each number's first use
        for (const PrintfArgument& a : out_.arguments) {
            const auto [first, added] = types.try_emplace(a.number, a.type);
            if (!added && first->second != a.type) {
                out_.problem = FormatProblem::ConflictingUse;
                out_.problemText = a.directive;
                return;
            }
        }
        const std::size_t taken = types.size() - types.count(0);
        // Numbers start at 1, so fewer distinct ones than the highest means a gap: "%1$s %3$s" has
        // 2 against 3.
        if (taken < out_.highestNumber()) out_.problem = FormatProblem::SkippedArgument;
    }

    // The same for the few arguments nearly every text takes, without the
    // map's allocations: every row's check runs this.
    void checkFewNumbers() {
        const std::vector<PrintfArgument>& list = out_.arguments;
        std::size_t taken = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            bool seen = false;
            for (std::size_t j = 0; j < i && !seen; ++j) {
                // Comparing with the first earlier use is enough, as a conflict among the earlier
                // ones would have returned already.
                if (list[i].number != list[j].number) continue;
                seen = true;
                if (list[i].type != list[j].type) {
                    out_.problem = FormatProblem::ConflictingUse;
                    out_.problemText = list[i].directive;
                    return;
                }
            }
            if (!seen && list[i].number != 0) ++taken;
        }
        if (taken < out_.highestNumber()) out_.problem = FormatProblem::SkippedArgument;
    }

    std::string_view s_;
    FormatText role_;
    std::size_t p_ = 0;
    std::size_t start_ = 0;
    std::size_t firstArgumentOfDirective_ = 0;
    PrintfFormat& out_;
};

}  // namespace

unsigned PrintfFormat::highestNumber() const {
    unsigned n = 0;
    for (const PrintfArgument& a : arguments) n = std::max(n, a.number);
    return n;
}

PrintfFormat parsePrintfFormat(std::string_view text, FormatText role) {
    PrintfFormat format;
    parsePrintfFormat(text, role, format);
    return format;
}

// Each field is reset because Parser appends to the list, adds to the count and would stop at once
// on a problem left from an earlier text.
void parsePrintfFormat(std::string_view text, FormatText role, PrintfFormat& format) {
    format.arguments.clear();
    format.directives = 0;
    format.numbered = false;
    format.problem = FormatProblem::None;
    format.problemText = {};
    Parser(text, role, format).run();
}

}  // namespace torvel::data
