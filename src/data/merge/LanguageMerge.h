// The three-way merge of a language file by identifier: what two translators
// did to one file since the version both started from (BASE), one of them
// OURS, the other THEIRS. Per entry:
//
//   changed on one side only                      -> that side's line
//   the same on both                              -> it
//   added on one side                             -> kept; THEIRS' new entries go after
//                                                    the entry they follow in THEIRS
//   changed differently on both, added differently
//   on both, deleted on one side and changed on
//   the other                                     -> a conflict: OURS' line stays,
//                                                    THEIRS' and BASE's are handed back
//
// An entry is an identifier (matched without regard to ASCII letter case)
// and, when several lines name it, the k-th of them: the k-th line of each
// side, as a load gives the k-th line the k-th row. Lines are compared and
// kept byte for byte, so every file keeps its encoding; OURS' line breaks
// and, unless only THEIRS changed them, OURS' header lines are written.
// Git drives it through `torvel merge-file`; the window can merge its table
// (OURS) with the file another program wrote (THEIRS) against the bytes it
// last read (BASE) through mergeEntries.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::data {

class TranslationTable;

// One entry line of a side: its identifier, its whole line (identifier,
// space, text), and what a change is told by: its text (an identifier
// spelt in another letter case is no change).
struct MergeLine {
    std::string_view identifier;
    std::string_view line;
    std::string_view text;
};

// What a side holds: its header lines (without their line breaks) and its
// entry lines, in its order.
struct MergeSide {
    std::vector<std::string_view> header;
    std::vector<MergeLine> lines;
};

// An entry the two sides changed differently. The lines are whole entry
// lines; none when that side has no line for the entry (deleted it, or
// never had it).
struct MergeConflict {
    std::string identifier;  // as OURS spells it, or THEIRS when OURS has no line
    std::optional<std::string> ours;
    std::optional<std::string> theirs;
    std::optional<std::string> base;
    bool operator==(const MergeConflict&) const = default;
};

// The merged entries: views into the sides' bytes.
struct EntriesMerged {
    std::vector<std::string_view> header;
    std::vector<std::string_view> lines;
    std::vector<MergeConflict> conflicts;  // in the merged file's order
};

EntriesMerged mergeEntries(const MergeSide& base, const MergeSide& ours, const MergeSide& theirs);

// The table's translations as a side: the entry lines a save would write
// (every row's identifier, one space, its translation), kept in `lines`.
// For the window: its table is OURS, the file on disk THEIRS, and the bytes
// it last read or wrote BASE (see readMergeSide).
MergeSide tableSide(const TranslationTable& table, std::deque<std::string>& lines);

enum class Version { Base, Ours, Theirs };

// Why a file cannot be merged as a language file.
struct MergeRefusal {
    Version version;
    std::size_t line = 0;  // 0 when no line is to blame
    std::string reason;    // "holds a NUL byte, so it is no text file"
};

// A language file's bytes as a side of the merge; the views point into
// `bytes`. Refused: a NUL byte (binary, or a file the format reads only up
// to it), a conflict a merge already wrote into it (a line beginning with
// "<<<<<<<" or ">>>>>>>"), a header with no empty line after it. An empty
// file (a side that does not have it) has nothing.
struct SideRead {
    MergeSide side;
    std::string_view lineBreak;  // the first one the file holds; empty when none
    std::optional<MergeRefusal> refusal;
};
SideRead readMergeSide(std::string_view bytes, Version version);

struct LanguageMerged {
    std::string bytes;  // the merged file, every line ending in OURS' line break (CR LF if it has none)
    std::vector<MergeConflict> conflicts;
    std::optional<MergeRefusal> refusal;  // when set, nothing was merged
};

LanguageMerged mergeLanguageFiles(std::string_view base, std::string_view ours, std::string_view theirs);

// The same for the file named `fileName` ("Russian.txt"), each side read in
// the encoding a load would choose for it (see EncodingChoice). The merged
// file's encoding merges as an entry does: one side that converted the file
// (Files > Convert to UTF-8) gives it its encoding, otherwise OURS' stays;
// a side in another encoding is converted into it first (a side of plain
// ASCII reads the same in any). A text the merged file's encoding cannot
// hold refuses the merge.
struct EncodedMerge {
    LanguageMerged merged;
    std::string encoding;  // the merged file's
};
EncodedMerge mergeLanguageFiles(std::string_view base, std::string_view ours, std::string_view theirs,
                                std::string_view fileName);

// "OURS" for Ours...
std::string_view versionName(Version version);

}  // namespace torvel::data
