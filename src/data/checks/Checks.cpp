#include "data/checks/Checks.h"

#include "data/checks/PrintfFormat.h"
#include "data/words/Words.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>

#include <unicode/ustring.h>

namespace torvel::data {

namespace {

// Where findings go; none when only the verdict is wanted, so each check can
// stop at its first difference and build no message.
using Sink = std::vector<CheckFinding>*;

struct Placeholder {
    std::string_view text;
    bool sequential;  // unnumbered printf: its place in the text is its argument
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view s, std::size_t i) {
    while (i < s.size() && isDigit(s[i])) ++i;
    return i;
}

// An argument number "2$" at i: the index after the "$", or i.
std::size_t skipArgumentNumber(std::string_view s, std::size_t i) {
    std::size_t end = skipDigits(s, i);
    return end > i && s[i] != '0' && end < s.size() && s[end] == '$' ? end + 1 : i;
}

// A width or precision: digits, "*" or "*2$".
std::size_t skipCount(std::string_view s, std::size_t i) {
    if (i < s.size() && s[i] == '*') return skipArgumentNumber(s, i + 1);
    return skipDigits(s, i);
}

// The length of the printf conversion at s[i] == '%', or 0 when there is
// none. The space flag is left out on purpose: with it, the "% o" of
// "50% off" would read as a conversion.
std::size_t printfLength(std::string_view s, std::size_t i, bool& numbered) {
    std::size_t p = skipArgumentNumber(s, i + 1);
    numbered = p != i + 1;
    while (p < s.size() && std::string_view("-+#0'").find(s[p]) != std::string_view::npos) ++p;
    p = skipCount(s, p);
    if (p < s.size() && s[p] == '.') p = skipCount(s, p + 1);
    for (std::string_view length : {"hh", "ll", "h", "l", "L", "q", "j", "z", "Z", "t", "I64", "I32"}) {
        if (s.substr(p).starts_with(length)) {
            p += length.size();
            break;
        }
    }
    constexpr std::string_view conversions = "diouxXeEfFgGaAcspnmCS";
    return p < s.size() && conversions.find(s[p]) != std::string_view::npos ? p + 1 - i : 0;
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "%1" to "%99", as a program that numbers its arguments writes them; not
// when a letter or digit follows, as in the date format "%4Y".
std::size_t numberedLength(std::string_view s, std::size_t i) {
    if (i + 1 >= s.size() || s[i + 1] < '1' || s[i + 1] > '9') return 0;
    std::size_t length = i + 2 < s.size() && isDigit(s[i + 2]) ? 3 : 2;
    char next = i + length < s.size() ? s[i + length] : ' ';
    return isAsciiLetter(next) || isDigit(next) ? 0 : length;
}

// "{0}", "{12}".
std::size_t braceLength(std::string_view s, std::size_t i) {
    std::size_t end = skipDigits(s, i + 1);
    return end > i + 1 && end < s.size() && s[end] == '}' ? end + 1 - i : 0;
}

// Whether printf directives ("%s", "%%") count as placeholders.
enum class Printf { Counted, Ignored };

void collectPlaceholders(std::string_view s, Printf directives, std::vector<Placeholder>& out) {
    for (std::size_t i = s.find_first_of("%{"); i < s.size();) {
        std::size_t length = 0;  // of a placeholder at i
        std::size_t skip = 1;
        bool sequential = false;
        if (s.substr(i, 2) == "%%") {
            // a literal percent sign: no argument, but printing needs it doubled
            if (directives == Printf::Counted)
                length = 2;
            else
                skip = 2;
        } else if (s[i] == '%' && directives == Printf::Ignored) {
            length = numberedLength(s, i);
        } else if (s[i] == '%') {
            bool numbered = false;
            if ((length = printfLength(s, i, numbered)) != 0)
                sequential = !numbered;
            else
                length = numberedLength(s, i);
        } else if (s.substr(i, 2) == "{{") {
            skip = 2;  // a literal brace
        } else {
            length = braceLength(s, i);
        }
        if (length > 0) out.push_back({s.substr(i, length), sequential});
        i = s.find_first_of("%{", i + std::max(length, skip));
    }
}

void collectBraces(std::string_view s, std::vector<Placeholder>& out) {
    for (std::size_t i = s.find('{'); i < s.size(); i = s.find('{', i + 1)) {
        if (s.substr(i, 2) == "{{") {
            ++i;  // a literal brace
        } else if (std::size_t length = braceLength(s, i); length > 0) {
            out.push_back({s.substr(i, length), false});
        }
    }
}

// The findings are worded in the interface's language (see Words.h).
std::string words(const char* text) {
    return translated("Checks", text);
}

std::string times(std::size_t n) {
    if (n == 1) return words(TORVEL_TRANSLATE_NOOP("Checks", "once"));
    if (n == 2) return words(TORVEL_TRANSLATE_NOOP("Checks", "twice"));
    return fill(words(TORVEL_TRANSLATE_NOOP("Checks", "%1 times")), {std::to_string(n)});
}

std::string countMessage(std::string_view text, std::size_t english, std::size_t translation) {
    if (translation == 0)
        return fill(words(TORVEL_TRANSLATE_NOOP("Checks", "The English text has %1; the translation has none.")), {text});
    if (english == 0)
        return fill(words(TORVEL_TRANSLATE_NOOP("Checks", "The translation has %1, which the English text does not have.")),
                    {text});
    if (english > translation)
        return fill(words(TORVEL_TRANSLATE_NOOP("Checks", "The English text has %1 %2; the translation has it %3.")),
                    {text, times(english), times(translation)});
    return fill(words(TORVEL_TRANSLATE_NOOP("Checks", "The translation has %1 %2; the English text has it %3.")),
                {text, times(translation), times(english)});
}

// How often each placeholder occurs in each text, in the order the texts
// first show them: counted in one pass, as a text of megabytes can hold a
// hundred thousand of them.
struct PlaceholderCounts {
    std::vector<std::string_view> order;
    std::unordered_map<std::string_view, std::pair<std::size_t, std::size_t>> counts;  // english, translation

    PlaceholderCounts(const std::vector<Placeholder>& english, const std::vector<Placeholder>& translation) {
        for (const Placeholder& p : english) add(p.text).first++;
        for (const Placeholder& p : translation) add(p.text).second++;
    }
    std::pair<std::size_t, std::size_t>& add(std::string_view text) {
        const auto [at, added] = counts.try_emplace(text, 0, 0);
        if (added) order.push_back(text);
        return at->second;
    }
};

// One finding per placeholder whose count differs, in the order the texts
// first show them.
void reportCounts(const std::vector<Placeholder>& english, const std::vector<Placeholder>& translation,
                  std::vector<CheckFinding>& out, CheckKind kind = CheckKind::Placeholders) {
    const PlaceholderCounts all(english, translation);
    for (std::string_view text : all.order) {
        const auto [e, t] = all.counts.at(text);
        if (e != t) out.push_back({kind, countMessage(text, e, t)});
    }
}

// The same placeholders, in any order. Short lists, nearly every text's,
// are compared in place: the filter asks this of every row, and a count in
// a map would allocate for each.
bool sameTexts(const std::vector<Placeholder>& first, const std::vector<Placeholder>& second) {
    if (first.size() != second.size()) return false;
    constexpr std::size_t comparedInPlace = 32;
    if (first.size() <= comparedInPlace) {
        auto count = [](const std::vector<Placeholder>& list, std::string_view text) {
            return std::count_if(list.begin(), list.end(), [text](const Placeholder& p) { return p.text == text; });
        };
        return std::all_of(first.begin(), first.end(),
                           [&](const Placeholder& p) { return count(first, p.text) == count(second, p.text); });
    }
    const PlaceholderCounts all(first, second);
    return std::all_of(all.counts.begin(), all.counts.end(),
                       [](const auto& entry) { return entry.second.first == entry.second.second; });
}

// The unnumbered printf placeholders of both, in the same order.
bool sameSequence(const std::vector<Placeholder>& first, const std::vector<Placeholder>& second) {
    auto a = first.begin(), b = second.begin();
    for (;; ++a, ++b) {
        while (a != first.end() && !a->sequential) ++a;
        while (b != second.end() && !b->sequential) ++b;
        if (a == first.end() || b == second.end()) return a == first.end() && b == second.end();
        if (a->text != b->text) return false;
    }
}

std::vector<std::string_view> sequentialTexts(const std::vector<Placeholder>& list) {
    std::vector<std::string_view> texts;
    for (const Placeholder& p : list)
        if (p.sequential) texts.push_back(p.text);
    return texts;
}

std::string joined(const std::vector<std::string_view>& texts) {
    std::string out;
    for (std::string_view t : texts) out.append(out.empty() ? "" : " ").append(t);
    return out;
}

void reportOrder(const std::vector<std::string_view>& english, const std::vector<std::string_view>& translation,
                 std::vector<CheckFinding>& out) {
    out.push_back({CheckKind::PlaceholderOrder,
                   fill(words(TORVEL_TRANSLATE_NOOP("Checks", "The translation has %1 in another order than the English "
                                                              "text (%2); without numbers such as %3, the order must stay.")),
                        {joined(translation), joined(english), "%1$s"})});
}


// What one directive takes ("%*d" takes two ints), for telling which
// directives are missing or new without numbers to go by.
struct Directive {
    std::string_view text;
    std::vector<std::uint32_t> types;
};

std::vector<Directive> directivesOf(const PrintfFormat& format) {
    std::vector<Directive> list;
    for (const PrintfArgument& a : format.arguments) {
        if (list.empty() || list.back().text.data() != a.directive.data()) list.push_back({a.directive, {}});
        list.back().types.push_back(a.type);
    }
    return list;
}

void reportUnnumbered(const PrintfFormat& english, const PrintfFormat& translation, std::vector<CheckFinding>& out) {
    std::vector<Directive> e = directivesOf(english), t = directivesOf(translation);
    // By what each takes, in the order the texts first show them.
    std::map<std::vector<std::uint32_t>, std::pair<std::size_t, std::size_t>> counts;
    std::vector<const Directive*> order;
    for (const auto* list : {&e, &t})
        for (const Directive& d : *list) {
            const auto [at, added] = counts.try_emplace(d.types, 0, 0);
            if (added) order.push_back(&d);
            (list == &e ? at->second.first : at->second.second)++;
        }
    bool counted = false;
    for (const Directive* d : order) {
        const auto [inEnglish, inTranslation] = counts.at(d->types);
        if (inEnglish == inTranslation) continue;
        out.push_back({CheckKind::Placeholders, countMessage(d->text, inEnglish, inTranslation)});
        counted = true;
    }
    if (counted) return;
    auto texts = [](const std::vector<Directive>& list) {
        std::vector<std::string_view> result;
        for (const Directive& d : list) result.push_back(d.text);
        return result;
    };
    reportOrder(texts(e), texts(t), out);
}

// The first directive of each number a format takes, by number: a format
// may name argument 999999 alone, so nothing walks the numbers between.
void firstByNumber(const PrintfFormat& format, std::vector<const PrintfArgument*>& out) {
    out.clear();
    for (const PrintfArgument& a : format.arguments) out.push_back(&a);
    // The arguments lie in a vector in text order, so their addresses keep a
    // number's first directive first; std::sort, unlike a stable sort, needs
    // no buffer, and this runs for every row the filter looks at.
    std::sort(out.begin(), out.end(), [](const PrintfArgument* a, const PrintfArgument* b) {
        return a->number != b->number ? a->number < b->number : a < b;
    });
    out.erase(std::unique(out.begin(), out.end(),
                          [](const PrintfArgument* a, const PrintfArgument* b) { return a->number == b->number; }),
              out.end());
}

// Numbers taken by either format, each with its directive in each (or none).
template <typename Visit>
void forEachNumber(const PrintfFormat& english, const PrintfFormat& translation, Visit visit) {
    thread_local std::vector<const PrintfArgument*> e, t;
    firstByNumber(english, e);
    firstByNumber(translation, t);
    for (std::size_t i = 0, j = 0; i < e.size() || j < t.size();) {
        const unsigned n = std::min(i < e.size() ? e[i]->number : UINT_MAX, j < t.size() ? t[j]->number : UINT_MAX);
        const PrintfArgument* inEnglish = i < e.size() && e[i]->number == n ? e[i++] : nullptr;
        const PrintfArgument* inTranslation = j < t.size() && t[j]->number == n ? t[j++] : nullptr;
        if (!visit(n, inEnglish, inTranslation)) return;
    }
}

// Numbers beyond the English text's are one finding however many there are.
void reportNumbered(const PrintfFormat& english, const PrintfFormat& translation, std::vector<CheckFinding>& out) {
    const unsigned englishLast = english.highestNumber();
    const PrintfArgument* firstBeyond = nullptr;
    std::size_t beyond = 0;
    forEachNumber(english, translation, [&](unsigned n, const PrintfArgument* e, const PrintfArgument* t) {
        if (n > englishLast) {
            if (firstBeyond == nullptr) firstBeyond = t;
            ++beyond;
            return true;
        }
        if (e && t && e->type == t->type) return true;
        if (!e) {
            out.push_back({CheckKind::Placeholders, countMessage(t->directive, 0, 1)});
            return true;
        }
        const std::string number = std::to_string(n);
        out.push_back(
            {CheckKind::Placeholders,
             t ? fill(words(TORVEL_TRANSLATE_NOOP("Checks", "The English text has %1 as placeholder %2; the translation has %3.")),
                      {e->directive, number, t->directive})
               : fill(words(TORVEL_TRANSLATE_NOOP("Checks", "The English text has %1 as placeholder %2; the translation has none.")),
                      {e->directive, number})});
        return true;
    });
    if (beyond == 1) out.push_back({CheckKind::Placeholders, countMessage(firstBeyond->directive, 0, 1)});
    if (beyond > 1)
        out.push_back({CheckKind::Placeholders,
                       fill(words(TORVEL_TRANSLATE_NOOP(
                                "Checks", "The translation has %1 and %2 other placeholders that the English text does not have.")),
                            {firstBeyond->directive, std::to_string(beyond - 1)})});
}

// Argument n of both has one type, or neither takes it. A number taken
// twice has one type in a comparable format.
bool sameTypesByNumber(const PrintfFormat& english, const PrintfFormat& translation) {
    bool same = true;
    forEachNumber(english, translation, [&same](unsigned, const PrintfArgument* e, const PrintfArgument* t) {
        same = e && t && e->type == t->type;
        return same;
    });
    return same;
}

std::string formatProblemMessage(const PrintfFormat& translation) {
    const std::string_view text = translation.problemText;
    switch (translation.problem) {
    case FormatProblem::Unterminated:
        if (translation.problemText.size() > 1)
            return fill(words(TORVEL_TRANSLATE_NOOP("Checks", "The translation ends with \"%1\", an unfinished placeholder.")),
                        {text});
        return fill(words(TORVEL_TRANSLATE_NOOP(
                        "Checks", "The translation ends with \"%1\", which is no placeholder; a percent sign is written \"%2\".")),
                    {text, "%%"});
    case FormatProblem::BadConversion:
        return fill(words(TORVEL_TRANSLATE_NOOP(
                        "Checks", "The translation has \"%1\", which is no placeholder; a percent sign is written \"%2\".")),
                    {text, "%%"});
    case FormatProblem::ArgumentZero:
        return fill(words(TORVEL_TRANSLATE_NOOP("Checks", "The translation has \"%1\", but placeholders are numbered from 1.")),
                    {text});
    case FormatProblem::MixedNumbering:
        return fill(words(TORVEL_TRANSLATE_NOOP(
                        "Checks", "The translation mixes numbered and unnumbered placeholders (\"%1\"); number all of them or none.")),
                    {text});
    case FormatProblem::ConflictingUse:
        return fill(words(TORVEL_TRANSLATE_NOOP("Checks", "The translation takes one placeholder as two different kinds (\"%1\").")),
                    {text});
    case FormatProblem::None:
    case FormatProblem::SkippedArgument:
        break;
    }
    return {};
}

// A printf format's translation must take the same arguments: the n-th of
// the English text (or its "%n$") and the translation's "%n$" (or its n-th)
// of one type. How each is written (flags, width, precision) may change.
bool checkPrintf(const PrintfFormat& english, const PrintfFormat& translation, Sink out) {
    bool comparable = translation.isValid() || translation.problem == FormatProblem::SkippedArgument;
    if (comparable && sameTypesByNumber(english, translation)) return true;
    if (!out) return false;
    if (!comparable)
        out->push_back({CheckKind::Placeholders, formatProblemMessage(translation)});
    else if (!english.numbered && !translation.numbered)
        reportUnnumbered(english, translation, *out);
    else
        reportNumbered(english, translation, *out);
    return false;
}

// An English text that is no printf format ("%1 of %2", "Open {0}", "%b %e")
// has its other placeholders compared as sets, since nothing says how the
// program fills them in; printf directives count only when the English text
// has none at all, so that one new in the translation ("%s") is found.
// The lists are the thread's, kept from row to row, so that a check of
// every row allocates nothing once they have grown.
bool checkLoosePlaceholders(std::string_view english, std::string_view translation, Printf directives, Sink out) {
    thread_local std::vector<Placeholder> e, t;
    e.clear();
    t.clear();
    collectPlaceholders(english, directives, e);
    collectPlaceholders(translation, directives, t);
    if (!sameTexts(e, t)) {
        if (out) reportCounts(e, t, *out);
        return false;
    }
    if (sameSequence(e, t)) return true;
    if (out) reportOrder(sequentialTexts(e), sequentialTexts(t), *out);
    return false;
}

bool checkBraces(std::string_view english, std::string_view translation, Sink out) {
    thread_local std::vector<Placeholder> e, t;
    e.clear();
    t.clear();
    collectBraces(english, e);
    collectBraces(translation, t);
    if (sameTexts(e, t)) return true;
    if (out) reportCounts(e, t, *out);
    return false;
}

// "100% done" is a valid format, whose "% d" takes an int; but a directive
// with the space flag right after its "%", and nothing else, is a percent
// sign of prose, and translations move those ("100 % fait" has "% f").
// Such a text is checked as one without directives, whose placeholders
// leave the space flag out: a real directive in either text still counts.
bool onlyProsePercentSigns(const PrintfFormat& format) {
    return format.directives == format.arguments.size() &&
           std::all_of(format.arguments.begin(), format.arguments.end(),
                       [](const PrintfArgument& a) { return a.directive.size() > 1 && a.directive[1] == ' '; });
}

}  // namespace

bool isPrintfFormat(std::string_view english) {
    if (english.find('%') == std::string_view::npos) return false;
    thread_local PrintfFormat format;
    parsePrintfFormat(english, FormatText::English, format);
    return format.isValid() && format.directives != 0 && !onlyProsePercentSigns(format);
}

namespace {

bool checkPlaceholders(std::string_view english, std::string_view translation, Sink out) {
    auto mayHavePlaceholders = [](std::string_view s) {
        return s.find('%') != std::string_view::npos || s.find('{') != std::string_view::npos;
    };
    if (!mayHavePlaceholders(english) && !mayHavePlaceholders(translation)) return true;
    thread_local PrintfFormat format, translationFormat;  // kept from row to row, as the lists above
    parsePrintfFormat(english, FormatText::English, format);
    if (format.isValid() && (format.directives == 0 || onlyProsePercentSigns(format)))
        return checkLoosePlaceholders(english, translation, Printf::Counted, out);
    if (!format.isValid()) return checkLoosePlaceholders(english, translation, Printf::Ignored, out);
    bool braces = checkBraces(english, translation, out);
    if (!braces && !out) return false;
    parsePrintfFormat(translation, FormatText::Translation, translationFormat);
    return checkPrintf(format, translationFormat, out) && braces;
}

bool hasAccessKey(std::string_view s) {
    for (std::size_t i = s.find('&'); i != std::string_view::npos && i + 1 < s.size();
         i = s.find('&', i)) {
        char next = s[i + 1];
        if (next == '&') {
            i += 2;
        } else if (next == ' ' || next == '\t') {
            ++i;  // "Save & Close": an ampersand in prose
        } else {
            return true;
        }
    }
    return false;
}

bool checkAccessKey(std::string_view english, std::string_view translation, Sink out) {
    bool e = hasAccessKey(english), t = hasAccessKey(translation);
    if (e == t) return true;
    if (out)
        out->push_back(
            {CheckKind::AccessKey,
             e ? words(TORVEL_TRANSLATE_NOOP("Checks", "The English text has an access key (&); the translation has none."))
               : words(TORVEL_TRANSLATE_NOOP("Checks", "The translation has an access key (&); the English text has none."))});
    return false;
}

// The escapes a program turns into a line break, a tab and a backslash.
// Any other "\\x" is passed over whole, so that "\\\\n" is a backslash and
// a letter, not a line break.
void collectEscapes(std::string_view s, std::vector<Placeholder>& out) {
    out.clear();
    for (std::size_t i = s.find('\\'); i != std::string_view::npos && i + 1 < s.size(); i = s.find('\\', i + 2)) {
        const char next = s[i + 1];
        if (next == 'n' || next == 't' || next == '\\') out.push_back({s.substr(i, 2), true});
    }
}

bool checkEscapes(std::string_view english, std::string_view translation, Sink out) {
    if (english.find('\\') == std::string_view::npos && translation.find('\\') == std::string_view::npos)
        return true;
    thread_local std::vector<Placeholder> e, t;
    collectEscapes(english, e);
    collectEscapes(translation, t);
    if (sameSequence(e, t)) return true;
    if (!out) return false;
    if (!sameTexts(e, t)) {
        reportCounts(e, t, *out, CheckKind::Escapes);
        return false;
    }
    out->push_back({CheckKind::Escapes,
                    fill(words(TORVEL_TRANSLATE_NOOP(
                             "Checks", "The translation has the escapes %1 in another order than the English text (%2).")),
                         {joined(sequentialTexts(t)), joined(sequentialTexts(e))})});
    return false;
}

std::string spaces(std::size_t n) {
    return n == 1 ? words(TORVEL_TRANSLATE_NOOP("Checks", "a space"))
                  : fill(words(TORVEL_TRANSLATE_NOOP("Checks", "%1 spaces")), {std::to_string(n)});
}

// The sentences of one edge: the English text's spaces only, the
// translation's only, and both.
struct SpaceWords {
    const char* englishOnly;
    const char* translationOnly;
    const char* both;
};

const SpaceWords startWords{
    TORVEL_TRANSLATE_NOOP("Checks", "The English text starts with %1; the translation does not."),
    TORVEL_TRANSLATE_NOOP("Checks", "The translation starts with %1; the English text does not."),
    TORVEL_TRANSLATE_NOOP("Checks", "The English text starts with %1; the translation with %2."),
};
const SpaceWords endWords{
    TORVEL_TRANSLATE_NOOP("Checks", "The English text ends with %1; the translation does not."),
    TORVEL_TRANSLATE_NOOP("Checks", "The translation ends with %1; the English text does not."),
    TORVEL_TRANSLATE_NOOP("Checks", "The English text ends with %1; the translation with %2."),
};

bool compareSpaces(std::size_t english, std::size_t translation, CheckKind kind, const SpaceWords& edge,
                   Sink out) {
    if (english == translation) return true;
    if (!out) return false;
    std::string message;
    if (translation == 0)
        message = fill(words(edge.englishOnly), {spaces(english)});
    else if (english == 0)
        message = fill(words(edge.translationOnly), {spaces(translation)});
    else
        message = fill(words(edge.both), {spaces(english), spaces(translation)});
    out->push_back({kind, std::move(message)});
    return false;
}

std::size_t leadingSpaces(std::string_view s) {
    std::size_t n = s.find_first_not_of(' ');
    return n == std::string_view::npos ? s.size() : n;
}

// Counted after the leading ones, so a text of spaces only starts with them
// and does not also end with them.
std::size_t trailingSpaces(std::string_view s) {
    s.remove_prefix(leadingSpaces(s));
    std::size_t last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? 0 : s.size() - last - 1;
}

bool checkSpaces(std::string_view english, std::string_view translation, Sink out) {
    bool leading = compareSpaces(leadingSpaces(english), leadingSpaces(translation),
                                 CheckKind::LeadingSpaces, startWords, out);
    if (!leading && !out) return false;
    bool trailing = compareSpaces(trailingSpaces(english), trailingSpaces(translation),
                                  CheckKind::TrailingSpaces, endWords, out);
    return leading && trailing;
}

enum class Punctuation { None, Period, Colon, Exclamation, Question, Ellipsis };

struct Ending {
    Punctuation kind = Punctuation::None;
    std::string_view text;
};

// Whether the last two bytes of `s` are an escape: the backslash before
// them is not itself escaped ("\\\\n" ends with a letter).
bool endsWithEscape(std::string_view s) {
    std::size_t backslashes = 0;
    for (std::size_t i = s.size() - 1; i > 0 && s[i - 1] == '\\'; --i) ++backslashes;
    return backslashes % 2 == 1;
}

// The punctuation that ends `s`, spaces after it ignored. Scripts that write
// these marks differently (full-width forms, the Arabic and Greek question
// marks, the Devanagari full stop) count as the same mark.
Ending finalPunctuation(std::string_view s) {
    struct Mark {
        std::string_view bytes;
        Punctuation kind;
    };
    static constexpr std::array<Mark, 14> marks{{
        {"...", Punctuation::Ellipsis},
        {"\xE2\x80\xA6", Punctuation::Ellipsis},     // U+2026
        {".", Punctuation::Period},
        {"\xE3\x80\x82", Punctuation::Period},       // U+3002 ideographic full stop
        {"\xEF\xBC\x8E", Punctuation::Period},       // U+FF0E
        {"\xE0\xA5\xA4", Punctuation::Period},       // U+0964 danda
        {":", Punctuation::Colon},
        {"\xEF\xBC\x9A", Punctuation::Colon},        // U+FF1A
        {"!", Punctuation::Exclamation},
        {"\xEF\xBC\x81", Punctuation::Exclamation},  // U+FF01
        {"?", Punctuation::Question},
        {"\xEF\xBC\x9F", Punctuation::Question},     // U+FF1F
        {"\xD8\x9F", Punctuation::Question},         // U+061F Arabic
        {"\xCD\xBE", Punctuation::Question},         // U+037E Greek
    }};
    std::size_t last = s.find_last_not_of(' ');
    if (last == std::string_view::npos) return {};
    // "Done.\\n": the sentence ends before the line breaks that end the
    // message, which the mark's text then includes.
    const std::size_t end = last + 1;
    while (last > 0 && s[last] == 'n' && s[last - 1] == '\\' && endsWithEscape(s.substr(0, last + 1))) {
        if (last < 2) return {};
        last = s.find_last_not_of(' ', last - 2);
        if (last == std::string_view::npos) return {};
    }
    // Most texts end in a letter: no mark needs a look.
    if (unsigned char c = static_cast<unsigned char>(s[last]);
        c < 0x80 && std::string_view(".:!?").find(static_cast<char>(c)) == std::string_view::npos)
        return {};
    const std::string_view text = s.substr(0, last + 1);
    for (const Mark& mark : marks)
        if (text.ends_with(mark.bytes)) return {mark.kind, s.substr(text.size() - mark.bytes.size(), end - (text.size() - mark.bytes.size()))};
    return {};
}

bool checkFinalPunctuation(std::string_view english, std::string_view translation, Sink out) {
    Ending e = finalPunctuation(english), t = finalPunctuation(translation);
    if (e.kind == t.kind) return true;
    if (!out) return false;
    std::string message;
    if (t.kind == Punctuation::None)
        message = fill(words(TORVEL_TRANSLATE_NOOP("Checks", "The English text ends with \"%1\"; the translation does not.")),
                       {e.text});
    else if (e.kind == Punctuation::None)
        message = fill(words(TORVEL_TRANSLATE_NOOP("Checks", "The translation ends with \"%1\"; the English text does not.")),
                       {t.text});
    else
        message = fill(words(TORVEL_TRANSLATE_NOOP("Checks", "The English text ends with \"%1\"; the translation with \"%2\".")),
                       {e.text, t.text});
    out->push_back({CheckKind::FinalPunctuation, std::move(message)});
    return false;
}

bool isChecked(std::string_view english, std::string_view translation) {
    return !translation.empty() && translation != english;
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// `text` as UTF-8: itself when it is UTF-8 or plain ASCII already (every
// encoding offered keeps ASCII as it is), else decoded into `buffer`.
std::string_view asUtf8(std::string_view text, const platform::TextCodec& codec, std::string& buffer) {
    if (codec.isUtf8() || isAscii(text)) return text;
    const std::u16string decoded = codec.decode(text);
    buffer.resize(decoded.size() * 3);
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(buffer.data(), static_cast<int32_t>(buffer.size()), &length, decoded.data(),
                       static_cast<int32_t>(decoded.size()), 0xFFFD, nullptr, &status);
    buffer.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return buffer;
}

}  // namespace

std::vector<CheckFinding> checkTranslation(std::string_view english, const platform::TextCodec& englishCodec,
                                           std::string_view translation,
                                           const platform::TextCodec& translationCodec) {
    if (translation.empty()) return {};
    std::string englishBuffer, translationBuffer;
    return checkTranslation(asUtf8(english, englishCodec, englishBuffer),
                            asUtf8(translation, translationCodec, translationBuffer));
}

bool passesChecks(std::string_view english, const platform::TextCodec& englishCodec,
                  std::string_view translation, const platform::TextCodec& translationCodec) {
    if (translation.empty()) return true;
    thread_local std::string englishBuffer, translationBuffer;
    return passesChecks(asUtf8(english, englishCodec, englishBuffer),
                        asUtf8(translation, translationCodec, translationBuffer));
}

std::vector<CheckFinding> checkTranslation(std::string_view english, std::string_view translation) {
    std::vector<CheckFinding> findings;
    if (!isChecked(english, translation)) return findings;
    checkPlaceholders(english, translation, &findings);
    checkEscapes(english, translation, &findings);
    checkAccessKey(english, translation, &findings);
    checkSpaces(english, translation, &findings);
    checkFinalPunctuation(english, translation, &findings);
    return findings;
}

bool passesChecks(std::string_view english, std::string_view translation) {
    if (!isChecked(english, translation)) return true;
    return checkSpaces(english, translation, nullptr) &&
           checkFinalPunctuation(english, translation, nullptr) &&
           checkAccessKey(english, translation, nullptr) &&
           checkPlaceholders(english, translation, nullptr) &&
           checkEscapes(english, translation, nullptr);
}

}  // namespace torvel::data
