#include "data/files/FileFormat.h"
#include "data/table/TranslationTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace torvel::data;
using namespace std::string_literals;

namespace {

std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> out;
    for (auto line : splitLines(text)) out.emplace_back(line);
    return out;
}

struct LineCase {
    const char* name;
    std::string input;
    std::vector<std::string> expected;
};

// The breaks are looked for several bytes at a time: every position of a
// break within such a group, and bytes that differ from '\r' or '\n' in one
// bit only, against a plain byte-by-byte reading.
TEST(SplitLines, FindsBreaksWhereverTheyFall) {
    const char alphabet[] = {'a', '\r', '\n', '\x0c', '\x0e', '\x0b', '\x8d', '\x8a', '\xff', 'M', 'J'};
    std::mt19937 random(5);
    for (int round = 0; round < 3000; ++round) {
        std::string text(random() % 40, 'a');
        for (char& c : text) c = alphabet[random() % std::size(alphabet)];
        std::vector<std::string> expected;
        std::size_t start = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\r' && text[i] != '\n') continue;
            expected.push_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
        if (start < text.size()) expected.push_back(text.substr(start));
        ASSERT_EQ(lines(text), expected) << ::testing::PrintToString(text);
    }
}

TEST(SplitLines, FollowsTheLineRules) {
    const LineCase cases[] = {
        {"empty file has no lines", "", {}},
        {"lone LF", "a\nb", {"a", "b"}},
        {"lone CR", "a\rb", {"a", "b"}},
        {"CR LF is one break", "a\r\nb", {"a", "b"}},
        {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
        {"final terminator adds no line", "a\r\n", {"a"}},
        {"two final terminators add one empty line", "a\r\n\r\n", {"a", ""}},
        {"final LF CR adds one empty line", "a\n\r", {"a", ""}},
        {"last line without terminator", "a\nb", {"a", "b"}},
        {"NUL ends the text", "a\nb\0c\nd"s, {"a", "b"}},
        {"NUL right after a break", "a\n\0b"s, {"a"}},
        {"NUL first", "\0abc"s, {}},
        {"only a terminator", "\n", {""}},
        {"spaces only is not empty", "  \n", {"  "}},
        {"tabs and high bytes kept", "x\ty\xff\xfe\n", {"x\ty\xff\xfe"}},
        {"UTF-16 Latin text cut at first zero", "\xff\xfe" "a\0b\0"s, {"\xff\xfe" "a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lines(c.input), c.expected);
    }
}

// The line rules read one byte at a time: what splitLines must agree with
// however it divides the work.
std::vector<std::string> referenceLines(std::string_view text) {
    std::vector<std::string> out;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            line += text[i];
            open = true;
            continue;
        }
        out.push_back(std::exchange(line, {}));
        open = false;
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    if (open) out.push_back(line);
    return out;
}

// Reports the first line that differs rather than two megabytes of text.
// Whether the split saw only ASCII must agree too: every byte looked at (no
// NUL) and under 0x80.
void expectReferenceLines(std::string_view text) {
    const std::vector<std::string> got = lines(text), expected = referenceLines(text);
    bool ascii = false;
    splitLines(text, &ascii);
    EXPECT_EQ(ascii, std::none_of(text.begin(), text.end(), [](char c) { return c == '\0' || (c & 0x80) != 0; }));
    std::size_t i = 0;
    while (i < got.size() && i < expected.size() && got[i] == expected[i]) ++i;
    EXPECT_EQ(got.size(), expected.size());
    if (i < got.size() || i < expected.size())
        ADD_FAILURE() << "line " << i << " differs: " << ::testing::PrintToString(i < got.size() ? got[i] : "(none)")
                      << " instead of " << ::testing::PrintToString(i < expected.size() ? expected[i] : "(none)");
}

// A text of `size` bytes with a CR LF every 1000 bytes, except near the
// quarters, where a large text is cut between the cores; `pattern` is put at
// `at`.
std::string largeText(std::size_t size, std::string_view pattern, std::size_t at) {
    std::string text(size, 'a');
    auto nearCut = [size](std::size_t i) {
        for (std::size_t quarter = 1; quarter < 4; ++quarter)
            if (i + 64 > quarter * size / 4 && i < quarter * size / 4 + 64) return true;
        return false;
    };
    for (std::size_t i = 999; i + 1 < size; i += 1000)
        if (!nearCut(i)) text.replace(i, 2, "\r\n");
    text.replace(at, pattern.size(), pattern);
    return text;
}

// A large text is split on several cores, cut after an LF near each quarter
// or half: every break and NUL at and around such a cut.
TEST(SplitLines, LargeTextAgreesWithTheByteRulesWhereverItIsCut) {
    constexpr std::size_t size = std::size_t{1} << 21;
    const std::string patterns[] = {"\n", "\r", "\r\n", "\n\r", "\r\n\r\n", "\n\n", "\0"s, "\r\0\n"s,
                                    "\n\0"s, "\r\n\0"s, "\n\r\0"s, "x\r"};
    for (const std::string& pattern : patterns)
        for (std::size_t quarter = 1; quarter < 4; ++quarter)
            for (int shift = -3; shift <= 3; ++shift) {
                const std::size_t at = quarter * size / 4 + static_cast<std::size_t>(shift);
                SCOPED_TRACE(::testing::PrintToString(pattern) + " at " + std::to_string(at));
                expectReferenceLines(largeText(size, pattern, at));
            }
}

TEST(SplitLines, LargeTextKeepsTheEdgeRules) {
    constexpr std::size_t size = (std::size_t{1} << 20) + 3;
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"no line break at all", std::string(size, 'a')},
        {"only CR breaks", largeText(size, "", 0) + std::string(size, '\r')},
        {"only LF breaks", std::string(size, '\n')},
        {"LF CR breaks", [] { std::string t; while (t.size() < size) t += "ab\n\r"; return t; }()},
        {"ends in CR", largeText(size, "\r", size - 1)},
        {"ends in CR LF", largeText(size, "\r\n", size - 2)},
        {"one LF at the very end", std::string(size, 'a') + "\n"},
        {"NUL first", largeText(size, "\0"s, 0)},
        {"NUL early", largeText(size, "\0"s, 5000)},
        {"NUL late", largeText(size, "\0"s, size - 5000)},
        {"NUL last", largeText(size, "\0"s, size - 1)},
        {"a letter beyond ASCII in the first part", largeText(size, "\xC3\xA9", 100)},
        {"a letter beyond ASCII in the last part", largeText(size, "\xC3\xA9", size - 70)},
        {"a letter beyond ASCII in the last bytes", largeText(size, "\xE9", size - 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectReferenceLines(c.text);
    }
}

// Random texts of breaks, NULs and bytes one bit away from them, small ones
// and ones large enough to be split on several cores.
TEST(SplitLines, RandomTextsAgreeWithTheByteRules) {
    const char alphabet[] = {'a', '\r', '\n', '\0', '\x0c', '\x0e', '\x8d', '\x8a', '\x80', 'M'};
    std::mt19937 random(11);
    for (int round = 0; round < 3000; ++round) {
        std::string text(random() % 40, 'a');
        for (char& c : text) c = alphabet[random() % std::size(alphabet)];
        SCOPED_TRACE(::testing::PrintToString(text));
        expectReferenceLines(text);
    }
    for (int round = 0; round < 12; ++round) {
        // Breaks every few dozen bytes, and in two rounds of three one NUL
        // anywhere in the text.
        std::string text((std::size_t{1} << 20) + random() % (std::size_t{1} << 20), 'a');
        for (char& c : text)
            if (random() % 24 == 0) c = "\r\n\x0c"[random() % 3];
        if (round % 3 != 0) text[random() % text.size()] = '\0';
        SCOPED_TRACE("round " + std::to_string(round));
        expectReferenceLines(text);
    }
}

// The lines of `text` from `from` on, split about `piece` bytes at a time as
// a merge splits a language file.
std::vector<std::string> linesInPieces(std::string_view text, std::size_t from, std::size_t piece) {
    std::vector<std::string_view> views;
    for (std::size_t start = from; start < text.size();) {
        const std::size_t stop = start + piece < text.size() ? nextLineStart(text, start + piece) : text.size();
        if (appendLines(text.substr(start, stop - start), views)) break;
        start = stop;
    }
    return {views.begin(), views.end()};
}

// Split piece by piece, from the start or from the header's end, a text
// gives the lines it gives split whole, whatever falls at the cuts.
TEST(SplitLines, PieceByPieceAgreesWithTheWholeText) {
    auto expectSameLines = [](const std::string& text, std::initializer_list<std::size_t> pieces) {
        const std::vector<std::string> whole = lines(text);
        const std::optional<std::size_t> bodyLine = bodyStart(splitLines(text));
        const std::optional<std::size_t> body = bodyOffset(text);
        ASSERT_EQ(body.has_value(), bodyLine.has_value());
        for (const std::size_t piece : pieces) {
            SCOPED_TRACE("pieces of " + std::to_string(piece));
            EXPECT_EQ(linesInPieces(text, 0, piece), whole);
            if (body) {
                EXPECT_EQ(linesInPieces(text, *body, piece),
                          std::vector<std::string>(whole.begin() + static_cast<std::ptrdiff_t>(*bodyLine), whole.end()));
            }
        }
    };
    const char alphabet[] = {'a', '\r', '\n', '\0', '\x0c', '\x8d'};
    std::mt19937 random(5);
    for (int round = 0; round < 3000; ++round) {
        std::string text(random() % 60, 'a');
        for (char& c : text) c = alphabet[random() % std::size(alphabet)];
        SCOPED_TRACE(::testing::PrintToString(text));
        expectSameLines(text, {1, 2, 3, 7, 64});
    }
    // Pieces large enough to be split on several cores themselves.
    for (int round = 0; round < 4; ++round) {
        std::string text = "header\r\n\r\n" + std::string((std::size_t{3} << 20) + random() % 4096, 'a');
        for (std::size_t i = 10; i < text.size(); ++i)
            if (random() % 30 == 0) text[i] = "\r\n"[random() % 2];
        if (round % 2 == 1) text[text.size() / 2 + random() % (text.size() / 2)] = '\0';
        SCOPED_TRACE("round " + std::to_string(round));
        expectSameLines(text, {std::size_t{1} << 20});
    }
}

TEST(BodyStart, IsTheLineAfterTheFirstEmptyLine) {
    EXPECT_EQ(bodyStart(splitLines("h1\nh2\n\na b\n")), 3u);
    EXPECT_EQ(bodyStart(splitLines("\na b\n")), 1u);
    // Only header lines, or nothing at all: the header never ends.
    EXPECT_EQ(bodyStart(splitLines("h1\nh2\n")), std::nullopt);
    EXPECT_EQ(bodyStart(splitLines("")), std::nullopt);
    // A line of spaces does not end the header.
    EXPECT_EQ(bodyStart(splitLines("h\n \n\nx\n")), 3u);
    // A byte-order mark before the break makes the first line non-empty.
    EXPECT_EQ(bodyStart(splitLines("\xEF\xBB\xBF\r\nh\r\n\r\nx\r\n")), 3u);
}

TEST(SplitEntry, SplitsAtTheFirstSpaceOnly) {
    struct Case {
        const char* line;
        const char* identifier;
        const char* text;
    };
    const Case cases[] = {
        {"ID text with spaces", "ID", "text with spaces"},
        {"ID ", "ID", ""},
        {"ID", "", "ID"},
        {" leading", "", "leading"},
        {"", "", ""},
        {"  ", "", " "},
        {"ID\ttab text", "ID\ttab", "text"},
        {"ID  two", "ID", " two"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Entry entry = splitEntry(c.line);
        EXPECT_EQ(entry.identifier, c.identifier);
        EXPECT_EQ(entry.text, c.text);
    }
}

// The space is looked for eight bytes at a time: a first space at every place
// of the first words and the bytes after them, among bytes one bit away from
// a space or that a borrow could carry past, and lines without one.
TEST(SplitEntry, FindsTheFirstSpaceWhereverItFalls) {
    for (const char filler : {'a', '!', '\0', '\x01', '\xA0', '\x30', '\x10'})
        for (std::size_t length = 0; length <= 20; ++length) {
            const std::string noSpace(length, filler);
            EXPECT_EQ(splitEntry(noSpace).text, noSpace);
            EXPECT_TRUE(splitEntry(noSpace).identifier.empty());
            for (std::size_t at = 0; at < length; ++at) {
                std::string line = noSpace;
                line[at] = ' ';
                if (at + 3 < length) line[at + 3] = ' ';
                SCOPED_TRACE(::testing::PrintToString(line));
                const Entry entry = splitEntry(line);
                EXPECT_EQ(entry.identifier, line.substr(0, at));
                EXPECT_EQ(entry.text, line.substr(at + 1));
            }
        }
}

TEST(FormatLanguageFile, WritesHeaderAndEveryRowWithCrLf) {
    TranslationTable table;
    table.setRowCount(4);
    table.setCell(IdentColumn, 0, "Ident");
    table.setCell(TranslationColumn, 0, "French");
    table.setCell(IdentColumn, 1, "A");
    table.setCell(EnglishColumn, 1, "not written");
    table.setCell(TranslationColumn, 1, "un deux");
    table.setCell(IdentColumn, 2, "B");  // no translation: identifier and one space
    table.setCell(TranslationColumn, 3, "sans identifiant");
    EXPECT_EQ(formatLanguageFile("French", table),
              "French.txt - Generated by Torvel Translator\r\n\r\n"
              "A un deux\r\n"
              "B \r\n"
              " sans identifiant\r\n");
}

TEST(FormatLanguageFile, ReadsBackAsTheSameRows) {
    TranslationTable table;
    table.setRowCount(5);
    const char* rows[][2] = {{"A", "x y"}, {"B", ""}, {"", "no id"}, {"C", " lead"}};
    for (std::size_t r = 0; r < 4; ++r) {
        table.setCell(IdentColumn, r + 1, rows[r][0]);
        table.setCell(TranslationColumn, r + 1, rows[r][1]);
    }
    std::string text = formatLanguageFile("X", table);
    auto read = splitLines(text);
    auto body = bodyStart(read);
    ASSERT_EQ(body, 2u);
    ASSERT_EQ(read.size() - *body, 4u);
    for (std::size_t r = 0; r < 4; ++r) {
        Entry entry = splitEntry(read[*body + r]);
        EXPECT_EQ(entry.identifier, rows[r][0]);
        EXPECT_EQ(entry.text, rows[r][1]);
    }
}

TEST(FormatLanguageFile, HeaderOnlyWhenTheTableHasNoEntries) {
    TranslationTable table;
    table.setRowCount(1);
    std::string text = formatLanguageFile("de", table);
    EXPECT_EQ(text, "de.txt - Generated by Torvel Translator\r\n\r\n");
    auto read = splitLines(text);
    EXPECT_EQ(bodyStart(read), read.size());
}

}  // namespace
