/*
 * Merges three versions of a record and rewrites the conflict lines that a record carries. Each
 * version is split into header lines and keyed lines, which go through mergeEntries just as a
 * language file's entries do; where the two sides clash, OURS' state stays and the clash is only
 * counted. Conflict lines are put in as a separate step: addConflicts formats them from values,
 * carryConflicts takes them from another record's text, and both hand them to placeConflictLines,
 * grouped by identifier. The conflicts file holds such lines under a hash, and its parser lends
 * them a record's first line so that parseRecord can read them.
 */
#include "data/merge/RecordMerge.h"

#include "platform/TextCodec.h"

#include <map>
#include <set>

namespace torvel::data {

namespace {

constexpr std::string_view versionLine = "torvel-record 1";

// The record's lines, each without its LF (nor the CR a checkout may have
// put before it).
std::vector<std::string_view> recordLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        // Steps over the LF. A last line without one has end at bytes.size(), so the loop stops
        // there, and "a\nb" and "a\nb\n" both give two lines.
        start = end + 1;
    }
    return lines;
}

// A line without a space is its own token: find gives npos, and substr then takes the whole line.
std::string_view identifierToken(std::string_view line) { return line.substr(0, line.find(' ')); }

// What names a line's entry in the merge: the identifier for an entry's
// line, the identifier and its word for a conflict's (`theirs-deleted`
// stands where `theirs` does).
std::string_view mergeKey(std::string_view line, RecordLineKind kind) {
    // The added 1 is the space after the identifier, and 6 and 4 are the lengths of "theirs" and
    // "base". Both "Open theirs ..." and "Open theirs-deleted" get the key "Open theirs", so a
    // deletion on one side meets a text on the other as the same entry.
    const std::size_t identifier = identifierToken(line).size();
    switch (kind) {
    case RecordLineKind::Theirs: return line.substr(0, identifier + 1 + 6);
    case RecordLineKind::Base: return line.substr(0, identifier + 1 + 4);
    default: return line.substr(0, identifier);
    }
}

// Empty bytes give a side with no header and no lines, and no refusal, so a missing record merges
// as one without entries. The views point into `bytes`, which must outlive the result.
SideRead readRecordSide(std::string_view bytes, Version version) {
    SideRead read;
    const std::vector<std::string_view> lines = recordLines(bytes);
    if (lines.empty()) return read;
    if (lines[0] != versionLine) {
        read.refusal = MergeRefusal{version, 1, "is no record of this version (its first line is not \"" +
                                                    std::string(versionLine) + "\")"};
        return read;
    }
    std::size_t body = 1;
    read.side.header.push_back(lines[0]);
    if (lines.size() > 1 && lines[1].starts_with("encoding ")) read.side.header.push_back(lines[1]), body = 2;
    read.side.lines.reserve(lines.size() - body);
    for (std::size_t i = body; i < lines.size(); ++i) {
        const RecordLineKind kind = recordLineKind(lines[i]);
        if (kind == RecordLineKind::Other) {
            read.refusal = MergeRefusal{version, i + 1, "holds a line that is no record's"};
            return read;
        }
        // The whole line also serves as the text that changes are told by, so a difference
        // anywhere in it counts as a change, even in the identifier's letter case.
        read.side.lines.push_back({mergeKey(lines[i], kind), lines[i], lines[i]});
    }
    return read;
}

bool isConflictLine(std::string_view line) {
    const RecordLineKind kind = recordLineKind(line);
    return kind == RecordLineKind::Theirs || kind == RecordLineKind::Base;
}

// `record` with the lines of each identifier in `groups` (its escaped
// token, then its lines ending in LF) in place of the conflict lines it had.
std::string placeConflictLines(std::string_view record, const std::map<std::string, std::string>& groups) {
    std::string out;
    std::vector<std::string_view> lines = recordLines(record);
    if (lines.empty()) lines.push_back(versionLine);
    std::set<std::string_view> placed;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::string identifier(identifierToken(line));
        // The first line is the version line, not an entry, so its token must not be looked up
        // among the identifiers.
        const auto group = i == 0 ? groups.end() : groups.find(identifier);
        if (group != groups.end() && isConflictLine(line)) continue;
        out += line;
        out.push_back('\n');
        // The group goes in once, after the first line kept for its identifier, since insert
        // reports true only the first time. Identifiers that no kept line names get their groups
        // at the end, in the map's order.
        if (group != groups.end() && placed.insert(group->first).second) out += group->second;
    }
    for (const auto& [identifier, text] : groups)
        if (!placed.contains(identifier)) out += text;
    return out;
}

}  // namespace

bool looksLikeRecord(std::string_view bytes) { return bytes.starts_with("torvel-record "); }

namespace {
constexpr std::string_view conflictsVersion = "torvel-conflicts 1 ";
}

std::string conflictsFileName(std::string_view language) {
    std::string name = ".";
    name += language;
    name += ".conflicts";
    return name;
}

std::string formatConflictsFile(std::uint64_t languageHash, std::string_view conflictLines) {
    std::string text(conflictsVersion);
    // Sixteen digits, highest first, with leading zeros: 0x2a is written as fourteen zeros and
    // "2a". The parser relies on this fixed width.
    for (int shift = 60; shift >= 0; shift -= 4) text.push_back("0123456789abcdef"[(languageHash >> shift) & 0xF]);
    text.push_back('\n');
    text += conflictLines;
    return text;
}

std::optional<ConflictsFile> parseConflictsFile(std::string bytes, const platform::TextCodec& reference) {
    const std::size_t end = bytes.find('\n');
    // The LF must stand exactly 16 characters after the prefix. This also turns away a file
    // without any LF, as npos is never that position.
    if (!bytes.starts_with(conflictsVersion) || end != conflictsVersion.size() + 16) return std::nullopt;
    ConflictsFile file;
    for (std::size_t i = conflictsVersion.size(); i < end; ++i) {
        const char c = bytes[i];
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return std::nullopt;
        file.languageHash = file.languageHash * 16 + static_cast<std::uint64_t>(digit);
    }
    // Its lines are a record's conflict lines, read as a record reads them.
    RecordRead read = parseRecord(std::string(versionLine) + bytes.substr(end), reference);
    // An entry line among the conflict lines makes the whole file unreadable.
    if (!read.record || !read.record->entries.empty()) return std::nullopt;
    file.conflicts = std::move(read.record->conflicts);
    return file;
}

RecordMerged mergeRecordFiles(std::string_view base, std::string_view ours, std::string_view theirs) {
    RecordMerged result;
    const SideRead baseSide = readRecordSide(base, Version::Base);
    const SideRead oursSide = readRecordSide(ours, Version::Ours);
    const SideRead theirsSide = readRecordSide(theirs, Version::Theirs);
    for (const SideRead* side : {&oursSide, &theirsSide, &baseSide})
        if (side->refusal) {
            result.refusal = side->refusal;
            return result;
        }
    const EntriesMerged merged = mergeEntries(baseSide.side, oursSide.side, theirsSide.side);
    result.keptOurs = merged.conflicts.size();
    if (merged.header.empty() && merged.lines.empty()) return result;
    // The header can be empty while lines remain: when OURS has no record but BASE has one, OURS'
    // empty header wins, yet THEIRS' new lines are kept. They need a version line to be readable
    // again.
    if (merged.header.empty()) result.bytes = std::string(versionLine) + '\n';
    for (const auto* lines : {&merged.header, &merged.lines})
        for (const std::string_view line : *lines) {
            result.bytes += line;
            result.bytes.push_back('\n');
        }
    return result;
}

std::string addConflicts(std::string_view record, const std::vector<RecordConflict>& conflicts) {
    const platform::TextCodec& utf8 = platform::TextCodec::forEncoding("UTF-8");
    std::map<std::string, std::string> groups;
    for (const RecordConflict& conflict : conflicts) {
        std::string lines;
        appendConflictLines(lines, conflict, utf8);
        // The key is taken from the formatted lines, so it has the spelling placeConflictLines
        // compares with. Several conflicts of one identifier are joined in their order.
        groups[std::string(identifierToken(lines))] += lines;
    }
    return placeConflictLines(record, groups);
}

// Carries over the conflicts in `from` that `without` does not have, line for line. One new line
// is enough to carry all of its identifier's conflict lines: if only "Open theirs ..." differs,
// the known "Open base ..." goes along, because placeConflictLines drops the identifier's old
// conflict lines from the record and the base would be lost.
std::string carryConflicts(std::string_view record, std::string_view from, std::string_view without) {
    const std::vector<std::string_view> had = recordLines(without);
    const std::set<std::string_view> known(had.begin(), had.end());
    std::map<std::string, std::string> all;
    std::set<std::string> carried;
    for (const std::string_view line : recordLines(from)) {
        if (!isConflictLine(line)) continue;
        const std::string identifier(identifierToken(line));
        all[identifier].append(line).push_back('\n');
        if (!known.contains(line)) carried.insert(identifier);
    }
    std::map<std::string, std::string> groups;
    for (const std::string& identifier : carried) groups[identifier] = all[identifier];
    // With nothing to carry, the record keeps its exact bytes; placeConflictLines would turn CR LF
    // into LF and give an empty record a version line.
    if (groups.empty()) return std::string(record);
    return placeConflictLines(record, groups);
}

}  // namespace torvel::data
