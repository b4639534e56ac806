// A text read as a C printf format: the arguments a program must pass to it,
// by number and C type. Two texts agree as formats when argument n has the
// same type in both; how a directive is written beyond that ("%5.2f" or
// "%.1f", "%x" or "%u") does not matter, since the program passes the same
// arguments either way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace torvel::data {

// The English text is what the program was written for; only a translation
// may use the "I" flag (locale digits), which the C library adds at run time.
enum class FormatText { English, Translation };

enum class FormatProblem {
    None,
    Unterminated,    // "50%" : the text ends inside a directive
    BadConversion,   // "%y"  : no conversion character
    ArgumentZero,    // "%0$s": arguments count from 1
    MixedNumbering,  // "%1$s %s"
    ConflictingUse,  // "%1$s %1$d": one argument taken as two types
    SkippedArgument, // "%2$s" alone: argument 1 is never taken (the arguments are still listed)
};

struct PrintfArgument {
    unsigned number;             // from 1; unnumbered directives count up in text order
    std::uint32_t type;          // equal values take the same C argument
    std::string_view directive;  // the whole directive that takes it: "%-5.2f", "%2$.*1$s"
};

struct PrintfFormat {
    // In the order the text takes them; a numbered argument can be there more
    // than once (always of one type in a valid format).
    std::vector<PrintfArgument> arguments;
    std::size_t directives = 0;  // "%%" and "%m" too, which take no argument
    bool numbered = false;       // "%1$s" rather than "%s"
    FormatProblem problem = FormatProblem::None;
    std::string_view problemText;  // the directive up to the fault: "%y", "50%"... "%"

    bool isValid() const { return problem == FormatProblem::None; }
    // The highest argument number taken: the count of arguments when valid.
    unsigned highestNumber() const;
};

// Reads `text` as glibc's printf reads it: "%" with an optional "n$",
// flags (- + space # 0 ', and I in a translation), a width and precision of
// digits, "*" or "*n$", a length (hh h l ll L q j z Z t, I32 I64) or an
// inttypes macro ("%<PRId64>"), and a conversion (d i o u x X e E f F g G a
// A c C s S p n, and % m that take no argument).
PrintfFormat parsePrintfFormat(std::string_view text, FormatText role);
// The same into `format`, whose list keeps its room: checking row after row
// allocates nothing once the list has grown.
void parsePrintfFormat(std::string_view text, FormatText role, PrintfFormat& format);

}  // namespace torvel::data
