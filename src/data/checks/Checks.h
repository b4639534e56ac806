// Checks on a translated cell: what a translation must keep of its English
// text so the program shows it right. The window marks a failing cell and
// shows the findings as its tooltip; the command-line tool prints them.
// Texts are the 8-bit cells of the table, each in its own file's encoding;
// the checks read them as UTF-8, so "…" in UTF-8 and 0x85 in windows-1252
// are the same mark. The messages are UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvel::platform { class TextCodec; }

namespace torvel::data {

enum class CheckKind {
    Placeholders,      // a placeholder missing, extra, of another type, or no placeholder at all ("%y")
    PlaceholderOrder,  // unnumbered printf placeholders ("%s %d") in another order
    AccessKey,         // an "&" marker in one text and none in the other
    LeadingSpaces,
    TrailingSpaces,
    FinalPunctuation,  // . : ! ? or … at the end, spaces and a final "\n" after it ignored
    Escapes,           // \n, \t or \\ missing, extra or in another order
};

struct CheckFinding {
    CheckKind kind;
    // One sentence in plain words, ready for a tooltip or a report line:
    // "The English text has %s; the translation has none."
    std::string message;

    bool operator==(const CheckFinding&) const = default;
};

// Only a translated cell is checked: an empty translation or one equal to the
// English text has no findings (those are painted red or yellow instead).
//
// Placeholders, as a program fills them in:
//   printf:   when the English text is a printf format (see PrintfFormat.h),
//             the translation must be one that takes the same arguments:
//             argument n of one text ("%s" in n-th place, or "%n$s") has the
//             type of argument n of the other. So "%2$s de %1$u" translates
//             "%u-bit %s"; flags, widths and precisions may change ("%'d" for
//             "%d"), lengths may not ("%d" for "%lld"); "%%" and "%m" take no
//             argument, and "50% off" holds "% o" as printf reads it. These
//             are the rules of gettext's msgfmt --check-format.
//   numbered: %1 ... %99, {0} {1} ... ("{{" is a literal brace) may be
//             reordered: compared as a multiset. In an English text that is
//             no printf format ("%b %e", "100%"), printf directives are left
//             alone; in one without any "%", a translation's new one counts.
//             A text whose only directives have the space flag right after
//             their "%" ("100% done" reads "% d") holds percent signs of
//             prose: it is taken as one without directives, where such
//             directives are none in either text ("100 % fait" passes,
//             "100 %d fait" does not). Here alone the check parts from msgfmt.
// "&" followed by anything but "&", a space or the end marks an access key;
// "&&" is an escaped ampersand.
//
// Without codecs both texts are taken for UTF-8.
std::vector<CheckFinding> checkTranslation(std::string_view english, std::string_view translation);
std::vector<CheckFinding> checkTranslation(std::string_view english, const platform::TextCodec& englishCodec,
                                           std::string_view translation,
                                           const platform::TextCodec& translationCodec);

// The verdict alone, without the messages: cheap enough to run on every row
// while looking for the next entry to translate or painting. Texts in plain
// ASCII or UTF-8 are read as they are, without a conversion.
bool passesChecks(std::string_view english, std::string_view translation);
// Whether the placeholder check reads the English text as a C printf format
// (a valid one with directives that are more than percent signs of prose):
// what gettext's "c-format" says of a message.
bool isPrintfFormat(std::string_view english);
bool passesChecks(std::string_view english, const platform::TextCodec& englishCodec,
                  std::string_view translation, const platform::TextCodec& translationCodec);

}  // namespace torvel::data
