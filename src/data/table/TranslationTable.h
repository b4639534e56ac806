// The translation table: three columns of 8-bit strings over a header row and
// one row per reference entry.
//
//   column 0: identifier      (row 0: "Ident")
//   column 1: English text    (row 0: "English")
//   column 2: translation     (row 0: the current language's name)
//
// The row count bounds what is shown, searched and saved; cells of rows beyond
// it keep their values and show again when the count grows. Each column keeps
// its bytes in one buffer, so a million rows cost little beyond their text.
#pragma once

#include "data/table/Parallel.h"
#include "data/table/TableRows.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace torvel::platform {
class IdentifierCollator;
class TextCodec;
}  // namespace torvel::platform

namespace torvel::data {

class IdentifierIndex;

// Whether `text` lies wholly in `bytes`: compared as addresses, as the text
// may lie in any object at all.
inline bool liesWithin(std::string_view text, std::string_view bytes) {
    const auto first = reinterpret_cast<std::uintptr_t>(bytes.data());
    const auto at = reinterpret_cast<std::uintptr_t>(text.data());
    return at >= first && at - first <= bytes.size() && text.size() <= bytes.size() - (at - first);
}

enum Column : int { IdentColumn = 0, EnglishColumn = 1, TranslationColumn = 2 };

class TranslationTable {
public:
    static constexpr int columnCount = 3;

    // The initial shape: 3 rows, all cells empty.
    TranslationTable();
    // For tests: columns whose cells take offsets of 8 bytes from `wideFrom`
    // on rather than from 2 GiB, so small texts reach the switch.
    explicit TranslationTable(std::uint64_t wideFrom);
    ~TranslationTable();
    TranslationTable(TranslationTable&&) noexcept;
    TranslationTable& operator=(TranslationTable&&) noexcept;

    std::size_t rowCount() const { return rowCount_; }
    // Shrinking hides rows but keeps their cells; growing shows them again.
    void setRowCount(std::size_t rows);

    // Empty for a cell never written. The view stays valid until the next
    // write to the same column.
    std::string_view cell(int column, std::size_t row) const {
        assert(column >= 0 && column < columnCount);
        return columns_[column].get(row);
    }
    void setCell(int column, std::size_t row, std::string_view text);
    // Room for `rows` rows of the column and `bytes` more bytes of text, so
    // a load that fills it row by row moves nothing.
    void reserve(int column, std::size_t rows, std::size_t bytes);
    // From now on, a cell of the column set from a view into `bytes` keeps
    // pointing there rather than copying it; the column holds `bytes` while
    // any cell does. Cells still in bytes shared before move into the
    // column's own buffer first.
    void shareBytes(int column, std::shared_ptr<const std::string> bytes);
    // What the cells of a column cost beside their text.
    struct CellStorage {
        std::size_t rows = 0;         // stored, those of hidden rows included
        std::size_t bytesPerRow = 0;  // 5, or 9 with offsets of 8 bytes
        std::size_t longCells = 0;    // of 255 bytes or more, their length kept aside
    };
    CellStorage cellStorage(int column) const;
    // The bytes the column's cells may point into, if any.
    std::shared_ptr<const std::string> sharedBytes(int column) const {
        assert(column >= 0 && column < columnCount);
        return columns_[column].sharedBytes();
    }
    // A load of the reference: writes the identifier and English cells of
    // rows [first, end), all empty, from entryOf(row) (its `identifier` and
    // `text`), as setCell would, on every core when there are many rows.
    // Texts in the bytes shared with the column take a few nanoseconds each;
    // any other is written after, one by one.
    template <class EntryOf>
    void fillReferenceRows(std::size_t first, std::size_t end, const EntryOf& entryOf);
    // setCell(column, rows[i], texts[i]) for each i in order, but for rows
    // that are notFound: what a merge writes. When the rows only go up, as
    // they do for a file in the reference's order, they are written on
    // every core.
    void setCells(int column, const std::vector<std::size_t>& rows, const std::vector<std::string_view>& texts);
    // Empties rows 0 to rowCount - 1 of the column (from `firstRow` on).
    void clearColumn(int column, std::size_t firstRow = 0);
    // Empties every stored cell of the column from `firstRow` on, the cells
    // of rows hidden by a shrink included.
    void clearStoredColumn(int column, std::size_t firstRow = 0);

    // The first row, from row 0 (the header included) to rowCount - 1, whose
    // identifier equals `identifier` under the collator. Column 0 is read
    // with `tableCodec` (the reference file's), `identifier` with
    // `identifierCodec` (its own file's); without them, both with the
    // collator's codec. Uses an index built on first use and kept until
    // column 0, the row count or the table's codec changes.
    std::optional<std::size_t> findIdentifier(std::string_view identifier,
                                              const platform::IdentifierCollator& collator) const;
    std::optional<std::size_t> findIdentifier(std::string_view identifier,
                                              const platform::IdentifierCollator& collator,
                                              const platform::TextCodec& tableCodec,
                                              const platform::TextCodec& identifierCodec) const;
    // The rows of the lines of a language file naming `identifiers`, in file
    // order, spread over the cores; `notFound` where there is no match. The
    // k-th line naming an identifier goes to the k-th row with it, from the
    // top; a line beyond the last such row goes to that last row. For an
    // identifier that one row has, every line goes to findIdentifier's row.
    // The codecs are those of findIdentifier.
    static constexpr std::size_t notFound = static_cast<std::size_t>(-1);
    std::vector<std::size_t> findIdentifiers(const std::vector<std::string_view>& identifiers,
                                             const platform::IdentifierCollator& collator) const;
    std::vector<std::size_t> findIdentifiers(const std::vector<std::string_view>& identifiers,
                                             const platform::IdentifierCollator& collator,
                                             const platform::TextCodec& tableCodec,
                                             const platform::TextCodec& identifierCodec) const;
    // The same for the lines of one file a run at a time, each run after the
    // one before: `counts` carries how many lines so far named each
    // identifier that several rows share.
    class LineCounts {
        friend class TranslationTable;
        std::unordered_map<std::size_t, std::size_t> seen_;  // first row -> lines so far
    };
    std::vector<std::size_t> findIdentifiers(const std::vector<std::string_view>& identifiers,
                                             const platform::IdentifierCollator& collator,
                                             const platform::TextCodec& tableCodec,
                                             const platform::TextCodec& identifierCodec, LineCounts& counts) const;

    // The `occurrence`-th row (from 0) whose identifier equals `identifier`,
    // or the last of them when there are fewer: where the merge puts the
    // `occurrence`-th line naming it. `identifier` is one of column 0's, read
    // with `tableCodec` as column 0 is.
    std::optional<std::size_t> findOccurrence(std::string_view identifier, std::size_t occurrence,
                                              const platform::IdentifierCollator& collator,
                                              const platform::TextCodec& tableCodec) const;
    // Which of the rows with its identifier `row` is, from 0 at the top.
    std::size_t occurrenceOf(std::size_t row, const platform::IdentifierCollator& collator,
                             const platform::TextCodec& tableCodec) const;

    // Builds the index findIdentifier would build on first use, so that it
    // can be built while something else runs. Nothing else may use the table
    // meanwhile.
    void prepareIdentifierIndex(const platform::IdentifierCollator& collator,
                                const platform::TextCodec& tableCodec) const {
        indexFor(collator, tableCodec);
    }

    // Bumped by every change to column 0 or the row count.
    std::uint64_t identifierVersion() const { return identVersion_; }
    // Bumped by every change to column 1.
    std::uint64_t englishVersion() const { return englishVersion_; }

private:
    friend class IdentifierIndex;
    // The index's hashes of the identifiers, made by a load's fill while
    // each identifier is at hand, for the index built next; none when an
    // identifier changed since. Taken: given once.
    // Four bytes a row: IdentifierIndex::Hash.
    using IdentifierHash = std::uint32_t;
    std::unique_ptr<IdentifierHash[]> takeIdentifierHashes(bool& printable) const;
    static bool hashIdentifier(std::string_view identifier, IdentifierHash& hash);
    struct IdentifierHashes {
        std::uint64_t version = 0;
        std::unique_ptr<IdentifierHash[]> hashes;  // one a row, rows 0 to rowCount - 1
        bool printable = false;                   // every identifier is printable ASCII
    };
    mutable IdentifierHashes loadHashes_;

    const IdentifierIndex& indexFor(const platform::IdentifierCollator& collator,
                                    const platform::TextCodec& tableCodec) const;

    // A column's cells: where each text lies and how long it is, kept apart
    // so that a cell costs 5 bytes, an offset of 4 and a length of 1.
    //
    // An offset holds whether the text lies in the shared bytes in its top
    // bit, and where in its low 31, so each of the two buffers may hold up
    // to 2 GiB. A column with a buffer past that (a larger file shared, or
    // own bytes grown by edits) takes offsets of 8 bytes instead, the top
    // bit again telling the shared bytes, until both fit once more; there
    // is no limit of its own then, as no string comes near 2^63 bytes.
    //
    // A text of 255 bytes or more, rare in a catalog, is a long cell: its
    // offset and length lie aside in a slot of longCells_, and the cell's
    // offset names the slot.
    class StringColumn {
    public:
        explicit StringColumn(std::uint64_t wideFrom = std::uint64_t{1} << 31) : wideFrom_(wideFrom) {}

        // Inline: every pass over the table reads its cells one by one. One
        // test of the length sets apart the rare cells: long ones, and all
        // while offsets are wide.
        std::string_view get(std::size_t row) const {
            if (row >= lengths_.size()) return {};
            const std::size_t length = lengths_[row];
            if (length >= slowLength_) [[unlikely]] {
                const Cell cell = cellOf(row);
                return {(cell.shared ? sharedData_ : bytes_.data()) + cell.offset, cell.length};
            }
            const std::uint32_t at = narrowOffsets_[row];
            return {((at & narrowSharedBit) != 0 ? sharedData_ : bytes_.data()) + (at & ~narrowSharedBit), length};
        }
        void set(std::size_t row, std::string_view text);
        void clear(std::size_t first, std::size_t end);
        void reserve(std::size_t rows, std::size_t bytes);
        void share(std::shared_ptr<const std::string> bytes);
        // Points the empty cell of `row` at `text` in the shared bytes, and
        // counts it in `placed`; any number of threads at once, each with
        // rows of its own, and the counts added after with addShared. False,
        // with nothing written, for a cell not empty or not yet stored, and
        // for a text that is elsewhere or long: the slots of long cells are
        // handed out by one thread only.
        bool placeShared(std::size_t row, std::string_view text, std::size_t& placed) {
            if (row >= lengths_.size() || lengths_[row] != 0) return false;
            if (text.empty()) return true;
            if (!isShared(text) || text.size() >= longLength) return false;
            // share() widened the offsets if the shared bytes need it.
            const auto offset = static_cast<std::uint64_t>(text.data() - sharedData_);
            if (!wide_) {
                assert(offset < wideFrom_);
                narrowOffsets_[row] = static_cast<std::uint32_t>(offset) | narrowSharedBit;
            } else {
                wideOffsets_[row] = offset | wideSharedBit;
            }
            lengths_[row] = static_cast<std::uint8_t>(text.size());
            ++placed;
            return true;
        }
        void addShared(std::size_t cells) { sharedCells_ += cells; }
        const std::shared_ptr<const std::string>& sharedBytes() const { return shared_; }

        std::size_t storedRows() const { return lengths_.size(); }
        bool hasWideOffsets() const { return wide_; }
        std::size_t longCells() const { return longCells_.size() - freeLongCells_.size(); }

    private:
        static constexpr std::size_t longLength = 255;
        static constexpr std::uint32_t narrowSharedBit = std::uint32_t{1} << 31;
        static constexpr std::uint64_t wideSharedBit = std::uint64_t{1} << 63;
        struct Cell {
            std::uint64_t offset;
            std::size_t length;
            bool shared;
        };
        struct LongCell {
            std::uint64_t offset;  // wideSharedBit for the shared bytes
            std::size_t length;
        };
        // The offset of a short cell, the slot of a long one.
        std::uint64_t rawOffset(std::size_t row) const { return wide_ ? wideOffsets_[row] : narrowOffsets_[row]; }
        Cell cellOf(std::size_t row) const {
            const std::size_t length = lengths_[row];
            if (length == longLength) [[unlikely]] {
                const LongCell& cell = longCells_[rawOffset(row)];
                return {cell.offset & ~wideSharedBit, cell.length, (cell.offset & wideSharedBit) != 0};
            }
            if (!wide_) [[likely]] {
                const std::uint32_t at = narrowOffsets_[row];
                return {at & ~narrowSharedBit, length, (at & narrowSharedBit) != 0};
            }
            const std::uint64_t at = wideOffsets_[row];
            return {at & ~wideSharedBit, length, (at & wideSharedBit) != 0};
        }
        bool isShared(std::string_view text) const;
        // The cell of `row` at `offset` for `length` bytes; a slot of a long
        // cell it no longer needs is freed.
        void place(std::size_t row, std::uint64_t offset, std::size_t length, bool shared = false);
        // Moves the cell of `row`, its length kept.
        void relocate(std::size_t row, std::uint64_t offset, bool shared);
        void setRawOffset(std::size_t row, std::uint64_t raw);
        void freeLongCell(std::uint64_t slot);
        // The old text of a cell just written or emptied.
        void forget(const Cell& old);
        void compactIfWasteful();
        // Offsets of 8 bytes, or of 4 again when both buffers allow.
        void widen();
        void narrowIfFits();
        std::uint64_t wideFrom_;  // the first offset that needs the wide layout
        std::string bytes_;
        std::shared_ptr<const std::string> shared_;
        const char* sharedData_ = nullptr;
        std::size_t sharedCells_ = 0;  // cells pointing into shared_
        // One entry a stored row in lengths_ and in the offsets of the
        // layout; the other's are empty.
        bool wide_ = false;
        std::size_t slowLength_ = longLength;  // longLength, or 0 while wide
        std::vector<std::uint32_t> narrowOffsets_;
        std::vector<std::uint64_t> wideOffsets_;
        std::vector<std::uint8_t> lengths_;  // 0: empty; longLength: a long cell
        std::vector<LongCell> longCells_;
        std::vector<std::uint64_t> freeLongCells_;  // slots of longCells_ to use again
        std::size_t garbage_ = 0;  // bytes of bytes_ no cell points to
    };

    StringColumn columns_[columnCount];
    std::size_t rowCount_ = 3;
    std::uint64_t identVersion_ = 0;
    std::uint64_t englishVersion_ = 0;
    mutable std::unique_ptr<IdentifierIndex> index_;
};

template <class EntryOf>
void TranslationTable::fillReferenceRows(std::size_t first, std::size_t end, const EntryOf& entryOf) {
    const std::vector<RowBlock> blocks = splitIntoBlocks(first, end, balancedSplit(50'000));
    struct Block {
        std::size_t identifiers = 0, texts = 0;
        std::vector<std::size_t> elsewhere;  // rows with a text outside the shared bytes
        bool printable = true;
    };
    std::vector<Block> done(blocks.size());
    // A fill of every row below the header also hashes the identifiers for
    // the index, while each is at hand.
    std::unique_ptr<IdentifierHash[]> hashes;
    if (first == 1 && end == rowCount_) hashes = std::make_unique_for_overwrite<IdentifierHash[]>(rowCount_);
    runBlocks(blocks, [&](std::size_t b, std::size_t firstRow, std::size_t lastRow) {
        Block& block = done[b];
        for (std::size_t row = firstRow; row < lastRow; ++row) {
            const auto entry = entryOf(row);
            const bool identifier = columns_[IdentColumn].placeShared(row, entry.identifier, block.identifiers);
            const bool text = columns_[EnglishColumn].placeShared(row, entry.text, block.texts);
            if (!identifier || !text) block.elsewhere.push_back(row);
            if (hashes) block.printable &= hashIdentifier(entry.identifier, hashes[row]);
        }
    });
    for (const Block& block : done) {
        columns_[IdentColumn].addShared(block.identifiers);
        columns_[EnglishColumn].addShared(block.texts);
    }
    ++identVersion_;
    ++englishVersion_;
    for (const Block& block : done)
        for (const std::size_t row : block.elsewhere) {
            const auto entry = entryOf(row);
            setCell(IdentColumn, row, entry.identifier);
            setCell(EnglishColumn, row, entry.text);
        }
    if (!hashes) return;
    bool printable = hashIdentifier(cell(IdentColumn, 0), hashes[0]);
    for (const Block& block : done) printable = printable && block.printable;
    loadHashes_ = {identVersion_, std::move(hashes), printable};
}

}  // namespace torvel::data
