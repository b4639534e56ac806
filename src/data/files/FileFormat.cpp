#include "data/files/FileFormat.h"

#include "data/table/Parallel.h"
#include "data/table/TranslationTable.h"
#include "platform/ByteMasks.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace torvel::data {

namespace {

// A file of this size is split on two cores and more, each part at least
// half of it; below, a thread costs more than it saves.
constexpr std::size_t partMinimum = std::size_t{1} << 19;

bool endsLine(char c) { return c == '\n' || c == '\r' || c == '\0'; }

// Just past the break at `at` (a CR or an LF): a CR LF is one break.
std::size_t pastBreak(std::string_view text, std::size_t at) {
    return text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? at + 2 : at + 1;
}

// Splits [p, end) at the line ends found 64 bytes at a time.
class LineSplitter {
public:
    LineSplitter(const char* p, const char* end, std::vector<std::string_view>& lines)
        : start_(p), end_(end), lines_(lines) {}

    // True when a NUL ended the lines.
    bool run() {
        const char* block = start_;
        for (; end_ - block >= 64; block += 64) {
            nonAscii_ |= platform::nonAsciiIn64(block);
            for (std::uint64_t stops = platform::lineEndsIn64(block); stops != 0; stops &= stops - 1)
                if (stopAt(block + std::countr_zero(stops))) return true;
        }
        for (; block < end_; ++block) {
            nonAscii_ |= static_cast<unsigned char>(*block) & 0x80;
            if (endsLine(*block) && stopAt(block)) return true;
        }
        if (start_ < end_) lines_.emplace_back(start_, static_cast<std::size_t>(end_ - start_));
        return false;
    }
    // Every byte run() looked at is ASCII.
    bool sawOnlyAscii() const { return nonAscii_ == 0; }

private:
    // True at a NUL. The LF of a CR LF was taken with its CR.
    bool stopAt(const char* q) {
        if (q < start_) return false;
        if (*q == '\0') {
            if (q > start_) lines_.emplace_back(start_, static_cast<std::size_t>(q - start_));
            return true;
        }
        lines_.emplace_back(start_, static_cast<std::size_t>(q - start_));
        start_ = *q == '\r' && q + 1 < end_ && q[1] == '\n' ? q + 2 : q + 1;
        return false;
    }

    const char* start_;
    const char* const end_;
    std::vector<std::string_view>& lines_;
    std::uint64_t nonAscii_ = 0;
};

// Parts of `text` that each begin a line: every cut but the first moved to
// just after the next LF, since whatever follows an LF starts a line (CR LF
// ends at its LF, LF CR is two breaks).
std::vector<RowBlock> lineParts(std::string_view text) {
    if (text.size() < 2 * partMinimum) return {{0, text.size()}};
    std::vector<RowBlock> parts = splitIntoBlocks(0, text.size(), {coresUpTo(4), partMinimum});
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::size_t from = std::max(parts[i].first, parts[i - 1].first);
        const std::size_t lf = text.find('\n', from);
        parts[i].first = lf == std::string_view::npos ? text.size() : lf + 1;
        parts[i - 1].last = parts[i].first;
    }
    return parts;
}

}  // namespace

std::vector<std::string_view> splitLines(std::string_view text, bool* allAscii) {
    std::vector<std::string_view> lines;
    appendLines(text, lines, allAscii);
    return lines;
}

bool appendLines(std::string_view text, std::vector<std::string_view>& lines, bool* allAscii) {
    const std::vector<RowBlock> parts = lineParts(text);
    // The first part's lines go straight to `lines`, the others' after it.
    std::vector<std::vector<std::string_view>> partLines(parts.size() - 1);
    std::vector<char> endedByNul(parts.size(), 0);
    std::vector<char> ascii(parts.size(), 0);
    // Room for the whole text's lines, so that the other parts' join on
    // without moving the first part's.
    lines.reserve(lines.size() + text.size() / 32 + 1);
    runBlocks(parts, [&](std::size_t part, std::size_t first, std::size_t last) {
        std::vector<std::string_view>& out = part == 0 ? lines : partLines[part - 1];
        if (part > 0) out.reserve((last - first) / 32 + 1);
        LineSplitter splitter(text.data() + first, text.data() + last, out);
        endedByNul[part] = splitter.run();
        ascii[part] = !endedByNul[part] && splitter.sawOnlyAscii();
    });
    if (allAscii) *allAscii = std::all_of(ascii.begin(), ascii.end(), [](char a) { return a != 0; });
    // A NUL ends the text: the parts after the one that holds it are dropped.
    for (std::size_t part = 1; part < parts.size(); ++part) {
        if (endedByNul[part - 1]) return true;
        lines.insert(lines.end(), partLines[part - 1].begin(), partLines[part - 1].end());
    }
    return endedByNul.back() != 0;
}

std::size_t nextLineStart(std::string_view text, std::size_t from) {
    const std::size_t at = text.find_first_of("\r\n", std::min(from, text.size()));
    return at == std::string_view::npos ? text.size() : pastBreak(text, at);
}

std::optional<std::size_t> bodyOffset(std::string_view text) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find_first_of(std::string_view("\n\r\0", 3), start);
        // A NUL ends the text, and an empty line just before it is no line.
        if (end == std::string_view::npos || text[end] == '\0') return std::nullopt;
        const std::size_t next = pastBreak(text, end);
        if (end == start) return next;
        start = next;
    }
    return std::nullopt;
}

std::optional<std::size_t> bodyStart(const std::vector<std::string_view>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].empty()) return i + 1;
    return std::nullopt;
}

std::string languageFileName(std::string_view language) {
    return std::string(language) + std::string(languageExtension);
}

std::string backupFileName(std::string_view language) {
    return std::string(language) + std::string(backupExtension);
}

std::string languageOf(std::string_view fileName) {
    return std::string(fileName.substr(0, fileName.rfind('.')));
}

std::string generatedHeaderLine(std::string_view language) {
    std::string line(language);
    line += ".txt - Generated by Torvel Translator";
    return line;
}

std::string formatLanguageFile(std::string_view language, const TranslationTable& table) {
    return formatLanguageFile(language, table, {});
}

std::string formatLanguageFile(std::string_view language, const TranslationTable& table, const Respell& respell) {
    std::string buffer;
    std::size_t size = language.size() + 64;
    for (std::size_t row = firstEntryRow; row < table.rowCount(); ++row)
        size += table.cell(IdentColumn, row).size() + table.cell(TranslationColumn, row).size() + 3;
    std::string text;
    text.reserve(size);
    text += generatedHeaderLine(language);
    text += "\r\n\r\n";
    for (std::size_t row = firstEntryRow; row < table.rowCount(); ++row) {
        const std::string_view identifier = table.cell(IdentColumn, row);
        text += respell ? respell(identifier, buffer) : identifier;
        text += ' ';
        text += table.cell(TranslationColumn, row);
        text += "\r\n";
    }
    return text;
}

namespace {

template <typename Char>
std::basic_string<Char> withoutLineEnds(std::basic_string_view<Char> text) {
    std::basic_string<Char> clean;
    clean.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Char c = text[i];
        if (c == Char('\r') && i + 1 < text.size() && text[i + 1] == Char('\n')) ++i;
        clean.push_back(c == Char('\r') || c == Char('\n') || c == Char('\0') ? Char(' ') : c);
    }
    return clean;
}

}  // namespace

std::optional<std::size_t> nulEnd(std::string_view text, std::size_t from) {
    std::size_t at = from;
    while (at < text.size() && (text[at] == '\r' || text[at] == '\n')) ++at;
    if (at < text.size() && text[at] == '\0') return at;
    return std::nullopt;
}

// Only once a NUL was found: it counts the line ends before it, as splitLines does.
UnreadLines linesAfterNul(std::string_view text, std::size_t nul) {
    UnreadLines unread;
    std::size_t line = 1;
    for (std::size_t at = 0; at < nul; ++at)
        if (text[at] == '\n' || (text[at] == '\r' && (at + 1 >= text.size() || text[at + 1] != '\n'))) ++line;
    unread.nulLine = line;
    for (std::size_t start = nul + 1; start < text.size();) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) unread.lines.push_back({line, std::string(text.substr(start, end - start))});
        start = end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2
                                                                                                       : end + 1;
        ++line;
    }
    return unread;
}

bool breaksLine(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }

std::string oneLineText(std::string_view text) {
    if (!breaksLine(text)) return std::string(text);
    return withoutLineEnds(text);
}

std::u16string oneLineText(std::u16string_view text) { return withoutLineEnds(text); }

}  // namespace torvel::data
