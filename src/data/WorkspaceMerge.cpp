// The language file another program wrote while this session has unsaved
// edits, merged into the table by identifier: the table is one side, the
// file on disk the other, and the bytes this session last read or wrote the
// version both started from.
#include "data/Workspace.h"

#include "data/merge/LanguageMerge.h"
#include "platform/FileIdentity.h"
#include "platform/Files.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace torvel::data {

namespace {

// Each row's text in one side of the merge; none for a row the side has no
// line for. A later line for the same row wins, as it does in a load.
std::vector<std::optional<std::string_view>> textsByRow(const TranslationTable& table, const MergeSide& side,
                                                        const platform::IdentifierCollator& collator,
                                                        const platform::TextCodec& tableCodec,
                                                        const platform::TextCodec& fileCodec) {
    std::vector<std::string_view> identifiers;
    identifiers.reserve(side.lines.size());
    for (const MergeLine& line : side.lines) identifiers.push_back(line.identifier);
    const std::vector<std::size_t> rows = table.findIdentifiers(identifiers, collator, tableCodec, fileCodec);
    std::vector<std::optional<std::string_view>> texts(table.rowCount());
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] != TranslationTable::notFound && rows[i] >= firstEntryRow && rows[i] < texts.size())
            texts[rows[i]] = side.lines[i].text;
    return texts;
}

}  // namespace

DiskMerge Workspace::mergeWithDisk() {
    DiskMerge result;
    if (converted_) {
        result.outcome = DiskMerge::Outcome::Converted;
        return result;
    }
    platform::FileContents disk = platform::readWholeFile(languageFile_.path);
    if (disk.status != platform::ReadStatus::Ok) {
        result.outcome = DiskMerge::Outcome::Unreadable;
        result.error = FileError{FileOperation::MergeLanguage,
                                 disk.status == platform::ReadStatus::NotRegular ? FileError::Kind::NotRegular
                                                                                 : FileError::Kind::Unreadable,
                                 languageFile_.path, disk.error, {}};
        if (disk.status == platform::ReadStatus::Missing) result.outcome = DiskMerge::Outcome::Gone;
        return result;
    }
    // Texts are compared byte for byte, so both files must be in the
    // encoding the table holds its texts in; plain ASCII reads the same in
    // any.
    const platform::TextCodec& codec = languageFile_.encoding.textCodec();
    FileFacts theirsFacts{languageFile_.path, {}, {}};
    const platform::TextCodec& theirsCodec = chooseEncoding(theirsFacts, disk.bytes, nullptr);
    const bool ascii = std::all_of(disk.bytes.begin(), disk.bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii && theirsCodec.displayName() != codec.displayName()) {
        result.outcome = DiskMerge::Outcome::OtherEncoding;
        result.encoding = theirsCodec.displayName();
        return result;
    }
    const std::string_view base = languageBase_ ? std::string_view(*languageBase_) : std::string_view();
    const SideRead baseSide = readMergeSide(base, Version::Base);
    const SideRead theirsSide = readMergeSide(disk.bytes, Version::Theirs);
    for (const SideRead* side : {&theirsSide, &baseSide})
        if (side->refusal) {
            result.outcome = DiskMerge::Outcome::NotMergeable;
            result.line = side == &theirsSide ? side->refusal->line : 0;
            result.reason = side->refusal->reason;
            return result;
        }

    const platform::TextCodec& reference = reference_.encoding.textCodec();
    const auto baseTexts = textsByRow(table_, baseSide.side, collator_, reference, codec);
    const auto theirsTexts = textsByRow(table_, theirsSide.side, collator_, reference, codec);
    for (std::size_t row = firstEntryRow; row < table_.rowCount(); ++row) {
        const std::optional<std::string_view>& theirs = theirsTexts[row];
        const std::optional<std::string_view>& was = baseTexts[row];
        const std::string_view theirsText = theirs.value_or(std::string_view());
        const std::string_view baseText = was.value_or(std::string_view());
        if (theirsText == baseText) continue;
        const std::string_view mine = table_.cell(TranslationColumn, row);
        if (mine == theirsText) continue;
        if (mine == baseText) {
            result.taken.push_back({row, std::string(theirsText)});
            continue;
        }
        EntryConflict conflict;
        if (theirs) conflict.theirs = std::string(*theirs);
        if (was) conflict.base = std::string(*was);
        result.conflicts.push_back({row, std::move(conflict)});
    }
    // From now on the file on disk is what this session started from: a save
    // writes over it without asking, and its next change merges against it.
    languageFile_.identity = platform::identityOf(disk);
    languageBase_ = std::make_shared<const std::string>(std::move(disk.bytes));
    modified_ = true;
    return result;
}

}  // namespace torvel::data
