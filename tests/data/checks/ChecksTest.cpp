#include "data/checks/Checks.h"
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace torvel::data;

namespace {

using Kinds = std::vector<CheckKind>;
constexpr CheckKind Placeholders = CheckKind::Placeholders;
constexpr CheckKind Order = CheckKind::PlaceholderOrder;
constexpr CheckKind AccessKey = CheckKind::AccessKey;
constexpr CheckKind Leading = CheckKind::LeadingSpaces;
constexpr CheckKind Trailing = CheckKind::TrailingSpaces;
constexpr CheckKind Punctuation = CheckKind::FinalPunctuation;
constexpr CheckKind Escapes = CheckKind::Escapes;

Kinds kindsOf(const std::vector<CheckFinding>& findings) {
    Kinds kinds;
    for (const CheckFinding& f : findings) kinds.push_back(f.kind);
    return kinds;
}

struct Case {
    const char* english;
    const char* translation;
    Kinds expected;
};

void expectVerdicts(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.english + "\" -> \"" + c.translation + "\"");
        EXPECT_EQ(kindsOf(checkTranslation(c.english, c.translation)), c.expected);
        EXPECT_EQ(passesChecks(c.english, c.translation), c.expected.empty());
    }
}

TEST(Checks, OnlyTranslatedCellsAreChecked) {
    expectVerdicts({
        {"Open %s:", "", {}},         // missing: painted red, not checked
        {"Open %s:", "Open %s:", {}}, // unchanged: painted yellow
        {"Open", "Ouvrir", {}},
        {"", "Ouvrir.", {Punctuation}},
    });
}

TEST(Checks, PrintfPlaceholdersKeepTheirOrderNumberedOnesMayMove) {
    expectVerdicts({
        {"%s files", "%s fichiers", {}},
        {"%d of %d", "%d sur %d", {}},
        {"%-5.2f MB", "%-5.2f Mo", {}},
        {"%lld bytes, %zu items, %#x", "%lld octets, %zu éléments, %#x", {}},
        {"%*d and %.*f", "%*d et %.*f", {}},
        {"%1$s copied to %2$s", "%2$s reçoit %1$s", {}},
        {"%1 of %2", "%2 : %1", {}},
        {"{0} and {1}", "{1} et {0}", {}},
        {"100%% done", "100%% fait", {}},
        {"Open %s", "Ouvrir", {Placeholders}},
        {"Open", "Ouvrir %s", {Placeholders}},
        {"%s: %d", "%d : %s", {Order}},
        {"%s %s", "%s", {Placeholders}},
        {"%5.2f", "%.2f", {}},  // the same argument, shown another way
        {"%1 of %2", "%1 sur %1", {Placeholders, Placeholders}},
        {"{0} files", "fichiers", {Placeholders}},
        {"%d%%", "%d %", {Placeholders}},  // a lone "%" at the end is no placeholder
        {"%1$s", "%s", {}},
    });
}

// What msgfmt --check-format accepts for a c-format entry.
TEST(Checks, NumberedPlaceholdersOfATranslationTakeTheEnglishTextsInOrder) {
    expectVerdicts({
        {"encrypted with %u-bit %s key, ID %s, created %s",
         "chiffr\xC3\xA9 avec une clef %2$s de %1$u bits, identifiant %3$s, cr\xC3\xA9\xC3\xA9" "e le %4$s", {}},
        {"%s copied to %s", "%2$s re\xC3\xA7oit %1$s", {}},
        {"%1$s copied to %2$s", "%s copi\xC3\xA9 vers %s", {}},
        {"%s", "%1$s, %1$s", {}},  // one argument shown twice
        {"%.*s", "%2$.*1$s", {}},
        {"%d of %s", "%2$d de %1$s", {Placeholders, Placeholders}},  // their types swapped
        {"%2$d: %1$s", "%d : %s", {Placeholders, Placeholders}},
        {"%s and %s", "%2$s", {Placeholders}},  // the first left out
        {"%s", "%1$s %2$d", {Placeholders}},
        {"%s", "%1$s %s", {Placeholders}},  // numbered and unnumbered mixed
        {"%s", "%0$s", {Placeholders}},
        {"%s", "%1$s %1$d", {Placeholders}},  // one argument as two types
    });
}

TEST(Checks, FlagsWidthsPrecisionsAndLengthsArePartsOfOnePlaceholder) {
    expectVerdicts({
        {"%'d files", "%'d fichiers", {}},
        {"%-10s name", "%-10s nom", {}},
        {"Name: %.*s", "Nom : %.*s", {}},
        {"%lld bytes", "%lld octets", {}},
        {"%zu items", "%zu \xC3\xA9l\xC3\xA9ments", {}},
        {"%jd seconds", "%jd secondes", {}},
        {"%I64d rows", "%I64d lignes", {}},
        {"%<PRIu64> blocks", "%<PRIu64> blocs", {}},
        {"%'d files", "%d fichiers", {}},     // how a number is shown may change
        {"%5.2f MB", "%.1f Mo", {}},
        {"Code %x", "Code %u", {}},           // both unsigned
        {"%d files", "%Id fichiers", {}},     // the locale's digits
        {"Cannot open %s: %m", "Impossible d'ouvrir %s", {}},  // "%m" takes no argument
        {"%lld bytes", "%d octets", {Placeholders, Placeholders}},
        {"%zu items", "%u \xC3\xA9l\xC3\xA9ments", {Placeholders, Placeholders}},
        {"%I64d rows", "%lld lignes", {Placeholders, Placeholders}},
        {"%<PRIu64> blocks", "%lu blocs", {Placeholders, Placeholders}},
        {"Code %x", "Code %d", {Placeholders, Placeholders}},  // unsigned and signed
        {"%s", "%ls", {Placeholders, Placeholders}},           // a wide string
    });
}

TEST(Checks, ATranslationOfAPrintfFormatMustBeOneToo) {
    expectVerdicts({
        {"%d%% done", "%d%% fait", {}},
        {"%d%% done", "%d pour cent", {}},  // "%%" takes no argument
        {"%d%%", "%d %", {Placeholders}},
        {"%s: %d files", "%s : %d %y", {Placeholders}},
        {"100%% of %s", "100 % de %s", {Placeholders}},  // "% d" takes an int
        {"50% off", "50 % de %s", {Placeholders}},  // "% o" is prose (see below), "%s" a directive
    });
}

TEST(Checks, AnEnglishTextThatIsNoPrintfFormatLeavesPrintfAlone) {
    expectVerdicts({
        {"%b %e  %Y", "%Y-%m-%d", {}},  // a date format: "%b" is no printf conversion
        {"%+4Y-%m-%d", "%4Y-%m-%d", {}},
        {"Use%", "%u\xC5\xBC", {}},
        {"%1 of %2 (100%)", "%2 sur %1 (100 %)", {}},
        {"%1 of %2 (100%)", "%1 sur %1 (100 %)", {Placeholders, Placeholders}},
    });
}

// "100% done" reads as printf's "% d" (the space flag), but the only
// directives there are a percent sign and a word: French typography may
// move them ("100 % fait" reads "% f"). Only a directive that does not
// start with a space, in either text, makes a difference.
TEST(Checks, PercentSignsOfProseAreNoPlaceholders) {
    expectVerdicts({
        {"100% done", "100 % fait", {}},
        {"100% done", "100% fait", {}},
        {"50% off", "50 % de remise", {}},
        {"100% done", "100 % fait en %s", {Placeholders}},   // a real directive the English text lacks
        {"100% done", "100 %d fait", {Placeholders}},
        {"Done: %d", "Fait : % d", {}},                      // the space flag, where a number is due
        {"%s 100% done", "%s 100 % fait", {Placeholders, Placeholders}},  // with a real one, as msgfmt reads it
        {"%s: 100% done", "%s : 100% fait", {Placeholders, Placeholders}},
        {"%s: 100% done", "%s : 100% dépassé", {}},
    });
}

TEST(Checks, TextThatOnlyLooksLikeAPlaceholderIsNone) {
    expectVerdicts({
        {"Use {{braces}}", "Utiliser {{accolades}}", {}},
        {"Use {{0}}", "Utiliser", {}},
        {"{name}", "{nom}", {}},
        {"100%", "100 %", {}},
        {"%y", "%z", {}},
        {"%0", "%9", {Placeholders}},  // "%9" is numbered, "%0" is not
    });
}

TEST(Checks, AccessKeyMarkerInOneTextOnly) {
    expectVerdicts({
        {"&File", "&Fichier", {}},
        {"&File", "Fi&chier", {}},
        {"&Edit", "&\xC3\x89" "dition", {}},
        {"Save && Close", "Enregistrer && fermer", {}},
        {"Save & Close", "Enregistrer et fermer", {}},  // an ampersand in prose
        {"Rock &", "Rock", {}},
        {"&File", "Fichier", {AccessKey}},
        {"File", "&Fichier", {AccessKey}},
        {"Save && Close", "Enregistrer &fermer", {AccessKey}},
        {"&&&Save", "Enregistrer", {AccessKey}},
    });
}

TEST(Checks, LeadingAndTrailingSpacesMustMatch) {
    expectVerdicts({
        {" Next", " Suivant", {}},
        {"Done ", "Fini ", {}},
        {" Next", "Suivant", {Leading}},
        {"Next", " Suivant", {Leading}},
        {"  Next", " Suivant", {Leading}},
        {"Next ", "Suivant", {Trailing}},
        {"Next", "Suivant  ", {Trailing}},
        {"Next", " ", {Leading}},  // spaces only: counted once
        {"Name: ", "Nom :", {Trailing}},  // the colon is still there
    });
}

TEST(Checks, FinalPunctuationMustMatch) {
    expectVerdicts({
        {"Name:", "Nom :", {}},
        {"Delete?", "\xC2\xBF" "Borrar?", {}},
        {"Loading...", "Chargement\xE2\x80\xA6", {}},  // "..." and "…" are one mark
        {"Loading\xE2\x80\xA6", "Chargement...", {}},
        {"Name:", "\xE5\x90\x8D\xE5\x89\x8D\xEF\xBC\x9A", {}},  // full-width colon
        {"Done.", "\xE5\xAE\x8C\xE4\xBA\x86\xE3\x80\x82", {}},  // ideographic full stop
        {"Delete?", "\xD8\xAD\xD8\xB0\xD9\x81\xD8\x9F", {}},   // Arabic question mark
        {"Name:", "Nom", {Punctuation}},
        {"Name", "Nom.", {Punctuation}},
        {"Loading...", "Chargement.", {Punctuation}},
        {"Delete?", "Supprimer !", {Punctuation}},
        {"Stop!", "Halt", {Punctuation}},
    });
}

// The escapes a program turns into a line break, a tab or a backslash:
// each one of the English text kept, none added, in the same order.
TEST(Checks, EscapesMustMatchInCountAndOrder) {
    expectVerdicts({
        {"Line\\nNext", "Ligne\\nSuivante", {}},
        {"A\\tB\\n\\nC", "A\\tB\\n\\nC-fr", {}},
        {"C:\\\\Temp", "C:\\\\Temp\\\\fr", {Escapes}},  // a backslash added
        {"C:\\\\Temp", "C:\\\\Temporaire", {}},
        {"Line\\nNext", "Ligne Suivante", {Escapes}},       // missing
        {"Line Next", "Ligne\\nSuivante", {Escapes}},       // added
        {"A\\n\\nB", "A\\nB", {Escapes}},                   // fewer
        {"A\\tB\\nC", "A\\nB\\tC", {Escapes}},              // another order
        {"C:\\\\new", "C:\\new", {Escapes, Escapes}},       // "\\\\n" is a backslash and a letter: \\ lost, \n new
        {"Tab\\there", "Tab\there", {Escapes}},             // a real tab is no escape
        {"Bell\\a \\r", "Cloche", {}},                      // only \n, \t and \\ are compared
        {"Name\\", "Nom", {}},                              // a backslash at the end escapes nothing
    });
}

// A message ending in a line break ends its sentence before it.
TEST(Checks, FinalPunctuationBeforeATrailingLineBreak) {
    expectVerdicts({
        {"Done.\\n", "Fait.\\n", {}},
        {"Done.\\n\\n", "Fait.\\n\\n", {}},
        {"Done. \\n", "Fait.\\n", {}},
        {"Done.\\n", "Fait\\n", {Punctuation}},
        {"Done\\n", "Fait.\\n", {Punctuation}},
        {"Done?\\n", "Fait !\\n", {Punctuation}},
        {"Done.\\n", "Fait.", {Escapes}},
    });
}

TEST(Checks, EveryDifferenceIsReportedInAFixedOrder) {
    expectVerdicts({{" &Open %s...", "Ouvrir", {Placeholders, AccessKey, Leading, Punctuation}}});
}

TEST(Checks, BytesThatAreNoTextAreCheckedSafely) {
    expectVerdicts({
        {"\xFF%d", "\xFE%s", {Placeholders, Placeholders}},
        {"\xFF%", "\xFE%s", {}},  // "%" at the end: no printf format, as msgfmt sees it
        {"{", "%", {}},
        {"%1$", "{12", {Placeholders}},  // "%1" is left of an unfinished "%1$s"
        {"&", "&&", {}},
        {"\xE2\x80", ".", {Punctuation}},
    });
}

TEST(Checks, MessagesSayWhatDiffersInPlainWords) {
    struct MessageCase {
        const char* english;
        const char* translation;
        std::vector<std::string> messages;
    };
    const MessageCase cases[] = {
        {"Open %s", "Ouvrir", {"The English text has %s; the translation has none."}},
        {"Open", "Ouvrir %d", {"The translation has %d, which the English text does not have."}},
        {"%s %s", "%s", {"The English text has %s twice; the translation has it once."}},
        {"{0}", "{0} {0} {0}", {"The translation has {0} 3 times; the English text has it once."}},
        {"%s: %d", "%d : %s",
         {"The translation has %d %s in another order than the English text (%s %d); "
          "without numbers such as %1$s, the order must stay."}},
        {"&File", "Fichier", {"The English text has an access key (&); the translation has none."}},
        {"File", "&Fichier", {"The translation has an access key (&); the English text has none."}},
        {"Next", " Suivant", {"The translation starts with a space; the English text does not."}},
        {"  Next", " Suivant", {"The English text starts with 2 spaces; the translation with a space."}},
        {"Next ", "Suivant", {"The English text ends with a space; the translation does not."}},
        {"Name:", "Nom", {"The English text ends with \":\"; the translation does not."}},
        {"Name", "Nom.", {"The translation ends with \".\"; the English text does not."}},
        {"Loading...", "Chargement.", {"The English text ends with \"...\"; the translation with \".\"."}},
        {"%d of %s", "%2$d de %1$s",
         {"The English text has %d as placeholder 1; the translation has %1$s.",
          "The English text has %s as placeholder 2; the translation has %2$d."}},
        {"%s and %s", "%2$s", {"The English text has %s as placeholder 1; the translation has none."}},
        {"%s", "%1$s %2$d", {"The translation has %2$d, which the English text does not have."}},
        {"%lld bytes", "%d octets",
         {"The English text has %lld; the translation has none.",
          "The translation has %d, which the English text does not have."}},
        {"%d%%", "%d %",
         {"The translation ends with \"%\", which is no placeholder; a percent sign is written \"%%\"."}},
        {"%1$s to %2$s", "%1$s vers %2", {"The translation ends with \"%2\", an unfinished placeholder."}},
        {"%d files", "%d %y",
         {"The translation has \"%y\", which is no placeholder; a percent sign is written \"%%\"."}},
        {"%s", "%1$s %s",
         {"The translation mixes numbered and unnumbered placeholders (\"%s\"); number all of them or none."}},
        {"%s", "%0$s", {"The translation has \"%0$\", but placeholders are numbered from 1."}},
        {"%s", "%1$s %1$d", {"The translation takes one placeholder as two different kinds (\"%1$d\")."}},
        // Numbers far beyond the English text's: one finding, not one per number between.
        {"%s", "%999999$s",
         {"The English text has %s as placeholder 1; the translation has none.",
          "The translation has %999999$s, which the English text does not have."}},
        {"%1$s", "%1$s %999999$s %3$d %99999$s",
         {"The translation has %3$d and 2 other placeholders that the English text does not have."}},
        {"%999999$s", "%999999$s", {}},
        {"Line\\nNext", "Ligne Suivante", {"The English text has \\n; the translation has none."}},
        {"Line Next", "Ligne\\tSuivante", {"The translation has \\t, which the English text does not have."}},
        {"A\\n\\nB", "A\\nB", {"The English text has \\n twice; the translation has it once."}},
        {"C:\\\\x\\\\y", "C:\\\\x", {"The English text has \\\\ twice; the translation has it once."}},
        {"A\\tB\\nC", "A\\nB\\tC",
         {"The translation has the escapes \\n \\t in another order than the English text (\\t \\n)."}},
        {"Done.\\n", "Fait\\n", {"The English text ends with \".\\n\"; the translation does not."}},
        {"Done!\\n", "Fait.\\n", {"The English text ends with \"!\\n\"; the translation with \".\\n\"."}},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(std::string(c.english) + " -> " + c.translation);
        std::vector<std::string> messages;
        for (const CheckFinding& f : checkTranslation(c.english, c.translation)) messages.push_back(f.message);
        EXPECT_EQ(messages, c.messages);
    }
}

// A text of megabytes may hold a hundred thousand placeholders: each kind
// of list is counted in one pass, with the findings a short text gets.
TEST(Checks, TextsWithTensOfThousandsOfPlaceholdersGetTheUsualFindings) {
    constexpr int count = 30000;
    std::string sequential, braces, bracesButOne, numbered, numberedBackwards;
    for (int i = 1; i <= count; ++i) {
        sequential += "%s ";
        braces += "{" + std::to_string(i) + "} ";
        if (i != 123) bracesButOne += "{" + std::to_string(i) + "} ";
        numbered += "%" + std::to_string(i) + "$s ";
        numberedBackwards += "%" + std::to_string(count + 1 - i) + "$s ";
    }
    const std::string oneLess = sequential.substr(3);
    const struct {
        const char* name;
        std::string english;
        std::string translation;
        std::vector<std::string> messages;
    } cases[] = {
        {"printf, one fewer", sequential, oneLess,
         {"The English text has %s 30000 times; the translation has it 29999 times."}},
        {"printf, the same", sequential, sequential, {}},
        {"braces, one missing", braces, bracesButOne, {"The English text has {123}; the translation has none."}},
        {"braces, the same", braces, braces, {}},
        {"numbered, in another order", numbered, numberedBackwards, {}},
        {"numbered, the last missing", numbered, numbered.substr(0, numbered.size() - std::string("%30000$s ").size()),
         {"The English text has %30000$s as placeholder 30000; the translation has none."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> messages;
        for (const CheckFinding& f : checkTranslation(c.english, c.translation)) messages.push_back(f.message);
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(passesChecks(c.english, c.translation), c.messages.empty());
    }
}

// The checks read decoded texts: the same mark in two encodings is the same
// mark, and bytes of a multi-byte character are never punctuation.
TEST(Checks, CompareTextsEachDecodedWithItsOwnCodec) {
    using torvel::platform::TextCodec;
    const TextCodec& utf8 = TextCodec::forEncoding("UTF-8");
    struct CodecCase {
        const char* english;
        const char* encoding;
        const char* translation;
        Kinds expected;
    };
    const CodecCase cases[] = {
        {"Wait\xE2\x80\xA6", "windows-1252", "Patientez\x85", {}},          // "…" both
        {"Wait\xE2\x80\xA6", "windows-1252", "Patientez", {Punctuation}},
        {"Done.", "Shift_JIS", "\x8A\xAE\x97\xB9\x81\x42", {}},            // "完了。"
        {"Done.", "GBK", "\xCD\xEA\xB3\xC9\xA1\xA3", {}},                  // "完成。"
        {"Value", "GBK", "\x81{0}", {}},       // "亄0}": its "{" is the second byte of "亄"
        {"Value {0}", "GBK", "\x81{0}", {Placeholders}},
        {"Size: %d", "windows-1251", "\xD0\xE0\xE7\xEC\xE5\xF0: %d", {}},  // "Размер: %d"
        {"&Open", "Shift_JIS", "\x8A\x4A\x82\xAD(&O)", {}},                 // "開く(&O)"
    };
    for (const CodecCase& c : cases) {
        SCOPED_TRACE(std::string(c.encoding) + ": " + c.translation);
        const TextCodec& codec = TextCodec::forEncoding(c.encoding);
        EXPECT_EQ(kindsOf(checkTranslation(c.english, utf8, c.translation, codec)), c.expected);
        EXPECT_EQ(passesChecks(c.english, utf8, c.translation, codec), c.expected.empty());
    }
    // Read as bytes, the windows-1252 ellipsis is no mark at all, and GBK's
    // second byte makes a placeholder.
    EXPECT_FALSE(passesChecks("Wait\xE2\x80\xA6", "Patientez\x85"));
    EXPECT_FALSE(passesChecks("Value", "\x81{0}"));
    // The messages quote the translation's mark as UTF-8.
    const auto findings = checkTranslation("Wait", utf8, "Patientez\x85", TextCodec::forEncoding("windows-1252"));
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].message, "The translation ends with \"\xE2\x80\xA6\"; the English text does not.");
}

}  // namespace
