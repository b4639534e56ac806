#include "data/merge/LanguageMerge.h"

#include "data/encodings/EncodingChoice.h"
#include "data/files/FileFormat.h"
#include "data/table/TableRows.h"
#include "data/table/TranslationTable.h"
#include "platform/TextCodec.h"
#include "platform/AsciiFolding.h"

#include <algorithm>
#include <cstdint>
#include <future>
#include <memory>

namespace torvel::data {

namespace {

constexpr std::size_t none = static_cast<std::size_t>(-1);

char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// FNV-1a of the identifier's bytes, ASCII letters folded to lower case.
struct FoldedHash {
    std::uint64_t operator()(std::string_view text) const {
        std::uint64_t hash = 0xcbf29ce484222325ull;
        for (const char c : text) hash = (hash ^ static_cast<unsigned char>(folded(c))) * 0x100000001b3ull;
        // The low bits pick the slot: mix the high ones in.
        return hash ^ (hash >> 29);
    }
};

struct FoldedEqual {
    bool operator()(std::string_view a, std::string_view b) const {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i] && folded(a[i]) != folded(b[i])) return false;
        return true;
    }
};

// A side's entries by identifier and, for an identifier several lines name,
// by which of them (0 for the first): an open-addressed table of line
// numbers, as a million entries would cost a million nodes of a map.
class SideIndex {
public:
    explicit SideIndex(const MergeSide& side) : side_(side), sameNext_(side.lines.size(), none), nth_(side.lines.size()) {
        std::size_t capacity = 16;
        while (capacity < side.lines.size() * 2) capacity *= 2;
        slots_.assign(capacity, Slot{});
        mask_ = capacity - 1;
        for (std::size_t i = 0; i < side.lines.size(); ++i) insert(i);
    }

    // Which of the lines naming its identifier line `i` is.
    std::size_t nth(std::size_t i) const { return nth_[i]; }

    // The index of the `nth` line naming `identifier`; none without one.
    std::size_t find(std::string_view identifier, std::size_t nth) const {
        const std::uint64_t hash = FoldedHash()(identifier);
        for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
            const Slot& slot = slots_[at];
            if (slot.line == emptySlot) return none;
            if (slot.hash != static_cast<std::uint32_t>(hash >> 32) ||
                !FoldedEqual()(side_.lines[slot.line].identifier, identifier))
                continue;
            std::size_t line = slot.line;
            for (; nth > 0 && line != none; --nth) line = sameNext_[line];
            return line;
        }
    }

    // Finds the entry of a line of another side, trying `guess` first:
    // the sides nearly always list their entries in one order.
    std::size_t findLike(const MergeLine& line, std::size_t nth, std::size_t guess) const {
        if (nth == 0 && guess < side_.lines.size() && nth_[guess] == 0 &&
            FoldedEqual()(side_.lines[guess].identifier, line.identifier))
            return guess;
        return find(line.identifier, nth);
    }

private:
    static constexpr std::uint32_t emptySlot = static_cast<std::uint32_t>(-1);
    struct Slot {
        std::uint32_t line = emptySlot;
        std::uint32_t hash = 0;  // the high half of the identifier's hash
    };

    void insert(std::size_t i) {
        const std::string_view identifier = side_.lines[i].identifier;
        const std::uint64_t hash = FoldedHash()(identifier);
        for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
            Slot& slot = slots_[at];
            if (slot.line == emptySlot) {
                slot = {static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(hash >> 32)};
                return;
            }
            if (slot.hash != static_cast<std::uint32_t>(hash >> 32) ||
                !FoldedEqual()(side_.lines[slot.line].identifier, identifier))
                continue;
            // Rare: a further line naming an entry. Walk to the chain's end.
            std::size_t last = slot.line;
            std::size_t count = 1;
            while (sameNext_[last] != none) last = sameNext_[last], ++count;
            sameNext_[last] = i;
            nth_[i] = count;
            return;
        }
    }

    const MergeSide& side_;
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::vector<std::size_t> sameNext_;
    std::vector<std::size_t> nth_;
};

std::optional<std::string> lineOf(const MergeSide& side, std::size_t i) {
    if (i == none) return std::nullopt;
    return std::string(side.lines[i].line);
}

bool isConflictMarker(std::string_view line) {
    return line.starts_with("<<<<<<<") || line.starts_with(">>>>>>>");
}

}  // namespace

std::string_view versionName(Version version) {
    switch (version) {
    case Version::Base: return "BASE";
    case Version::Ours: return "OURS";
    case Version::Theirs: return "THEIRS";
    }
    return {};
}

EntriesMerged mergeEntries(const MergeSide& base, const MergeSide& ours, const MergeSide& theirs) {
    // Three tables of a million lines each: two built beside this thread.
    auto baseBuild = std::async(std::launch::async, [&base] { return std::make_unique<SideIndex>(base); });
    auto theirsBuild = std::async(std::launch::async, [&theirs] { return std::make_unique<SideIndex>(theirs); });
    const SideIndex oursIndex(ours);
    const std::unique_ptr<SideIndex> basePointer = baseBuild.get();
    const std::unique_ptr<SideIndex> theirsPointer = theirsBuild.get();
    const SideIndex& baseIndex = *basePointer;
    const SideIndex& theirsIndex = *theirsPointer;
    EntriesMerged merged;
    merged.header = ours.header == base.header ? theirs.header : ours.header;

    // Each of OURS' entries' line in the merge (none when THEIRS deleted
    // it); the conflicts, by OURS' entry; and THEIRS' new entries, each with
    // the slot it goes to: after the OURS entry it follows in THEIRS (slot
    // 0: before any of OURS').
    std::vector<std::optional<std::string_view>> chosen(ours.lines.size());
    std::vector<std::pair<std::size_t, MergeConflict>> conflictAt;
    std::vector<std::pair<std::size_t, std::size_t>> theirsNew;  // slot, THEIRS' line
    std::vector<MergeConflict> oursDeleted;  // conflicts on entries OURS has no line for
    std::vector<bool> oursOnly(ours.lines.size());  // entries OURS added and THEIRS lacks

    std::size_t baseGuess = 0, theirsGuess = 0;
    for (std::size_t i = 0; i < ours.lines.size(); ++i) {
        const MergeLine& line = ours.lines[i];
        const std::size_t nth = oursIndex.nth(i);
        const std::size_t b = baseIndex.findLike(line, nth, baseGuess);
        const std::size_t t = theirsIndex.findLike(line, nth, theirsGuess);
        if (b != none) baseGuess = b + 1;
        if (t != none) theirsGuess = t + 1;
        oursOnly[i] = b == none && t == none;
        const std::optional<std::string_view> baseText =
            b == none ? std::nullopt : std::optional(base.lines[b].text);
        const std::optional<std::string_view> theirsText =
            t == none ? std::nullopt : std::optional(theirs.lines[t].text);
        if (theirsText == line.text || theirsText == baseText) {
            chosen[i] = line.line;  // the same, or THEIRS left it as it was
        } else if (baseText == line.text) {
            // Only THEIRS changed it, or deleted it.
            if (t != none) chosen[i] = theirs.lines[t].line;
        } else {
            chosen[i] = line.line;
            conflictAt.emplace_back(i, MergeConflict{std::string(line.identifier), std::string(line.line),
                                                     lineOf(theirs, t), lineOf(base, b)});
        }
    }

    // THEIRS' entries that OURS has no line for: new ones, and those OURS deleted.
    std::size_t anchor = 0;  // the slot after OURS' entry that the last THEIRS entry matched
    std::size_t oursGuess = 0;
    baseGuess = 0;
    for (std::size_t t = 0; t < theirs.lines.size(); ++t) {
        const MergeLine& line = theirs.lines[t];
        const std::size_t nth = theirsIndex.nth(t);
        const std::size_t o = oursIndex.findLike(line, nth, oursGuess);
        if (o != none) {
            anchor = o + 1;
            oursGuess = o + 1;
            continue;
        }
        const std::size_t b = baseIndex.findLike(line, nth, baseGuess);
        if (b == none) {
            // After the entries OURS added there too: both added at the
            // end, both are kept in the order OURS, THEIRS.
            while (anchor < ours.lines.size() && oursOnly[anchor]) ++anchor;
            theirsNew.emplace_back(anchor, t);
            continue;
        }
        baseGuess = b + 1;
        // OURS deleted it: deleted it stays, unless THEIRS changed it.
        if (base.lines[b].text != line.text)
            oursDeleted.push_back({std::string(line.identifier), std::nullopt, std::string(line.line),
                                   std::string(base.lines[b].line)});
    }
    // THEIRS' order within a slot; slots in OURS' order.
    std::stable_sort(theirsNew.begin(), theirsNew.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    merged.lines.reserve(ours.lines.size() + theirsNew.size());
    auto next = theirsNew.begin();
    auto conflict = conflictAt.begin();
    for (std::size_t slot = 0; slot <= ours.lines.size(); ++slot) {
        for (; next != theirsNew.end() && next->first == slot; ++next) merged.lines.push_back(theirs.lines[next->second].line);
        if (slot == ours.lines.size()) break;
        if (chosen[slot]) merged.lines.push_back(*chosen[slot]);
        if (conflict != conflictAt.end() && conflict->first == slot) merged.conflicts.push_back(std::move((conflict++)->second));
    }
    for (MergeConflict& conflict : oursDeleted) merged.conflicts.push_back(std::move(conflict));
    return merged;
}

MergeSide tableSide(const TranslationTable& table, std::deque<std::string>& lines) {
    MergeSide side;
    side.lines.reserve(table.rowCount());
    for (std::size_t row = firstEntryRow; row < table.rowCount(); ++row) {
        const std::string_view identifier = table.cell(IdentColumn, row);
        std::string& line = lines.emplace_back(identifier);
        line.push_back(' ');
        line += table.cell(TranslationColumn, row);
        const std::string_view whole = line;
        side.lines.push_back({whole.substr(0, identifier.size()), whole, whole.substr(identifier.size() + 1)});
    }
    return side;
}

SideRead readMergeSide(std::string_view bytes, Version version) {
    SideRead read;
    if (bytes.empty()) return read;
    if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
        read.refusal = MergeRefusal{version, 0, "holds a NUL byte, so it is no text file in this format"};
        return read;
    }
    const std::size_t lineEnd = bytes.find_first_of("\r\n");
    if (lineEnd != std::string_view::npos)
        read.lineBreak = bytes.substr(lineEnd, bytes.substr(lineEnd).starts_with("\r\n") ? 2 : 1);
    const std::vector<std::string_view> lines = splitLines(bytes);
    const std::optional<std::size_t> body = bodyStart(lines);
    if (!body) {
        read.refusal = MergeRefusal{version, 0, "has no empty line after its header"};
        return read;
    }
    read.side.header.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(*body));
    read.side.lines.reserve(lines.size() - *body);
    for (std::size_t i = *body; i < lines.size(); ++i) {
        if (isConflictMarker(lines[i])) {
            read.refusal = MergeRefusal{version, i + 1, "holds a merge conflict already"};
            return read;
        }
        const Entry entry = splitEntry(lines[i]);
        read.side.lines.push_back({entry.identifier, lines[i], entry.text});
    }
    for (std::size_t i = 0; i < *body; ++i)
        if (isConflictMarker(lines[i])) {
            read.refusal = MergeRefusal{version, i + 1, "holds a merge conflict already"};
            return read;
        }
    return read;
}

LanguageMerged mergeLanguageFiles(std::string_view base, std::string_view ours, std::string_view theirs) {
    LanguageMerged result;
    auto baseRead = std::async(std::launch::async, [base] { return readMergeSide(base, Version::Base); });
    auto theirsRead = std::async(std::launch::async, [theirs] { return readMergeSide(theirs, Version::Theirs); });
    const SideRead oursSide = readMergeSide(ours, Version::Ours);
    const SideRead baseSide = baseRead.get();
    const SideRead theirsSide = theirsRead.get();
    for (const SideRead* side : {&oursSide, &theirsSide, &baseSide})
        if (side->refusal) {
            result.refusal = side->refusal;
            return result;
        }
    EntriesMerged merged = mergeEntries(baseSide.side, oursSide.side, theirsSide.side);
    const std::string_view lineBreak = !oursSide.lineBreak.empty() ? oursSide.lineBreak
                                       : !theirsSide.lineBreak.empty() ? theirsSide.lineBreak
                                                                      : std::string_view("\r\n");
    std::size_t size = 0;
    for (const std::string_view line : merged.header) size += line.size() + lineBreak.size();
    for (const std::string_view line : merged.lines) size += line.size() + lineBreak.size();
    result.bytes.reserve(size);
    for (const auto* lines : {&merged.header, &merged.lines})
        for (const std::string_view line : *lines) {
            result.bytes += line;
            result.bytes += lineBreak;
        }
    result.conflicts = std::move(merged.conflicts);
    return result;
}

namespace {

// A side's encoding; none for plain ASCII, which every encoding of these
// files reads as itself.
std::optional<std::string> sideEncoding(std::string_view fileName, std::string_view bytes) {
    const EncodingChoice choice = chooseEncoding(fileName, bytes);
    if (choice.reason == EncodingReason::PlainAscii) return std::nullopt;
    return choice.encoding;
}

std::string utf8Character(char32_t c) {
    std::u16string units;
    if (c < 0x10000) {
        units.push_back(static_cast<char16_t>(c));
    } else {
        units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
        units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
    return platform::TextCodec::forEncoding("UTF-8").encode(units);
}

}  // namespace

EncodedMerge mergeLanguageFiles(std::string_view base, std::string_view ours, std::string_view theirs,
                                std::string_view fileName) {
    const std::optional<std::string> encodings[] = {sideEncoding(fileName, base), sideEncoding(fileName, ours),
                                                    sideEncoding(fileName, theirs)};
    const std::optional<std::string>& baseEncoding = encodings[0];
    const std::optional<std::string>& oursEncoding = encodings[1];
    const std::optional<std::string>& theirsEncoding = encodings[2];
    EncodedMerge result;
    // Only THEIRS changed the encoding: its encoding; otherwise OURS'.
    const bool theirsConverted = theirsEncoding && theirsEncoding != oursEncoding &&
                                 (!oursEncoding || (baseEncoding && baseEncoding == oursEncoding));
    const std::optional<std::string> target = theirsConverted ? theirsEncoding : oursEncoding ? oursEncoding : theirsEncoding;
    result.encoding = target ? *target : chooseEncoding(fileName, ours).encoding;
    std::string converted[3];
    std::string_view sides[] = {base, ours, theirs};
    const Version versions[] = {Version::Base, Version::Ours, Version::Theirs};
    for (std::size_t i = 0; i < 3; ++i) {
        if (!target || !encodings[i] || encodings[i] == target) continue;
        const platform::TextCodec& from = platform::TextCodec::forEncoding(*encodings[i]);
        const platform::TextCodec& to = platform::TextCodec::forEncoding(*target);
        platform::EncodeResult encoded = to.tryEncode(from.decodeEscaped(sides[i]));
        if (!encoded.ok()) {
            result.merged.refusal = MergeRefusal{versions[i], 0,
                                                 "holds \"" + utf8Character(encoded.unencodable->character) +
                                                     "\", which " + *target + ", the merged file's encoding, cannot hold"};
            return result;
        }
        converted[i] = std::move(encoded.bytes);
        sides[i] = converted[i];
    }
    result.merged = mergeLanguageFiles(sides[0], sides[1], sides[2]);
    return result;
}

}  // namespace torvel::data
