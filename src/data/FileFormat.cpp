#include "data/FileFormat.h"

#include "data/Parallel.h"
#include "data/TranslationTable.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace torvel::data {

namespace {

// A file of this size is split on two cores and more, each part at least
// half of it; below, a thread costs more than it saves.
constexpr std::size_t partMinimum = std::size_t{1} << 19;

bool endsLine(char c) { return c == '\n' || c == '\r' || c == '\0'; }

// Bit i set when byte i of the 64 from `p` on is '\r', '\n' or NUL.
std::uint64_t stopsIn64(const char* p) {
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), nul = _mm_setzero_si128();
    std::uint64_t stops = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)),
                                          _mm_cmpeq_epi8(bytes, nul));
        stops |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(hits))) << (16 * i);
    }
    return stops;
#else
    std::uint64_t stops = 0;
    for (int i = 0; i < 64; ++i) stops |= static_cast<std::uint64_t>(endsLine(p[i])) << i;
    return stops;
#endif
}

// Splits [p, end) at the stops found 64 bytes at a time, so the work follows
// the line breaks instead of guessing where the next one falls.
class LineSplitter {
public:
    LineSplitter(const char* p, const char* end, std::vector<std::string_view>& lines)
        : start_(p), end_(end), lines_(lines) {}

    // True when a NUL ended the lines.
    bool run() {
        const char* block = start_;
        for (; end_ - block >= 64; block += 64)
            for (std::uint64_t stops = stopsIn64(block); stops != 0; stops &= stops - 1)
                if (stopAt(block + std::countr_zero(stops))) return true;
        for (; block < end_; ++block)
            if (endsLine(*block) && stopAt(block)) return true;
        if (start_ < end_) lines_.emplace_back(start_, static_cast<std::size_t>(end_ - start_));
        return false;
    }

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
};

// Appends the lines of [p, end) to `lines`; true when a NUL ended them.
bool appendLines(const char* p, const char* const end, std::vector<std::string_view>& lines) {
    return LineSplitter(p, end, lines).run();
}

// Parts of `text` that each begin a line: every cut but the first moved to
// just after the next LF, since whatever follows an LF starts a line (CR LF
// ends at its LF, LF CR is two breaks).
std::vector<RowBlock> lineParts(std::string_view text) {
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

std::vector<std::string_view> splitLines(std::string_view text) {
    const std::vector<RowBlock> parts = lineParts(text);
    std::vector<std::vector<std::string_view>> partLines(parts.size());
    std::vector<char> endedByNul(parts.size(), 0);
    partLines[0].reserve(text.size() / 32 + 1);
    runBlocks(parts, [&](std::size_t part, std::size_t first, std::size_t last) {
        if (part > 0) partLines[part].reserve((last - first) / 32 + 1);
        endedByNul[part] = appendLines(text.data() + first, text.data() + last, partLines[part]);
    });
    // A NUL ends the text: the parts after the one that holds it are dropped.
    std::vector<std::string_view> lines = std::move(partLines[0]);
    for (std::size_t part = 1; part < parts.size() && !endedByNul[part - 1]; ++part)
        lines.insert(lines.end(), partLines[part].begin(), partLines[part].end());
    return lines;
}

std::optional<std::size_t> bodyStart(const std::vector<std::string_view>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].empty()) return i + 1;
    return std::nullopt;
}

Entry splitEntry(std::string_view line) {
    auto space = line.find(' ');
    if (space == std::string_view::npos) return {{}, line};
    return {line.substr(0, space), line.substr(space + 1)};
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
    for (std::size_t row = 1; row < table.rowCount(); ++row)
        size += table.cell(IdentColumn, row).size() + table.cell(TranslationColumn, row).size() + 3;
    std::string text;
    text.reserve(size);
    text += generatedHeaderLine(language);
    text += "\r\n\r\n";
    for (std::size_t row = 1; row < table.rowCount(); ++row) {
        const std::string_view identifier = table.cell(IdentColumn, row);
        text += respell ? respell(identifier, buffer) : identifier;
        text += ' ';
        text += table.cell(TranslationColumn, row);
        text += "\r\n";
    }
    return text;
}

}  // namespace torvel::data
