// The language's record (see RecordFile) merged as its language file is:
// by identifier, with the rules of LanguageMerge. A record only tells of its
// language file, which always wins, so an entry's line that both sides
// changed differently keeps OURS' line and is no conflict to resolve. A
// conflict of the language file is kept in the record as its `theirs` and
// `base` lines (addConflicts).
#pragma once

#include "data/merge/LanguageMerge.h"
#include "data/record/RecordFile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::platform { class TextCodec; }

namespace torvel::data {

struct RecordMerged {
    std::string bytes;
    std::size_t keptOurs = 0;  // lines both sides changed differently, OURS' kept
    std::optional<MergeRefusal> refusal;  // a side that is no record of this version
};

RecordMerged mergeRecordFiles(std::string_view base, std::string_view ours, std::string_view theirs);

// `record` with each conflict's lines in place of those it held for that
// identifier, after its entry's line (at the end when it has none). An empty
// record becomes one. The conflicts' identifiers and texts are in UTF-8.
std::string addConflicts(std::string_view record, const std::vector<RecordConflict>& conflicts);

// The conflict lines (`theirs`, `base`) of `from` that `without` lacks,
// added to `record` as addConflicts adds them: for a record merged after its
// language file, whose conflicts were written beside it meanwhile.
std::string carryConflicts(std::string_view record, std::string_view from, std::string_view without);

// Whether these bytes begin as a record does ("torvel-record ").
bool looksLikeRecord(std::string_view bytes);

// The conflicts of a merge, also kept apart from the record beside the
// language file: git writes the other side's record over the one the merge
// driver wrote when only that side changed it. A hidden file of its own,
// which git leaves alone, and which holds only while the language file
// holds the merge's bytes (their hash, as the record's encoding line):
//
//   .French.conflicts
//   torvel-conflicts 1 3f2a9c0d11e2b7a4
//   MENU_OPEN theirs Ouvrir le fichier      <- the record's conflict lines
//   MENU_OPEN base Ouvrir
//
// The session takes them in as if the record held them; its next save
// writes them into the record and removes this file.
std::string conflictsFileName(std::string_view language);
std::string formatConflictsFile(std::uint64_t languageHash, std::string_view conflictLines);
struct ConflictsFile {
    std::uint64_t languageHash = 0;
    std::vector<RecordConflict> conflicts;
};
// None for a file that is not one.
std::optional<ConflictsFile> parseConflictsFile(std::string bytes, const platform::TextCodec& reference);

}  // namespace torvel::data
