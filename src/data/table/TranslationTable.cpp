/*
 * Stores a table's cells by column and finds rows by identifier. A column keeps a length byte and
 * an offset per row; the text lies in the column's own bytes, where new text is appended, or in a
 * string given to shareBytes(). Long cells keep offset and length in longCells_, and their row
 * holds the slot's number. Changes to identifiers or the row count raise identVersion_, which
 * tells indexFor() to rebuild the index that the lookups go through.
 */
#include "data/table/TranslationTable.h"

#include "data/table/IdentifierIndex.h"
#include "data/table/Parallel.h"
#include "platform/IdentifierCollator.h"

#include <cassert>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>

namespace torvel::data {

bool TranslationTable::StringColumn::isShared(std::string_view text) const {
    return shared_ && liesWithin(text, *shared_);
}

// The new text is stored before the old cell is given up, so `text` may be a view of the row's
// present content. The compaction at the end may move the column's own bytes, which ends earlier
// views into them.
void TranslationTable::StringColumn::set(std::size_t row, std::string_view text) {
    if (row >= lengths_.size()) {
        if (text.empty()) return;
        reserve(row + 1, 0);
    }
    const Cell old = cellOf(row);
    const std::size_t offset = bytes_.size();
    if (text.empty()) {
        place(row, 0, 0);
    } else if (isShared(text)) {
        place(row, static_cast<std::uint64_t>(text.data() - sharedData_), text.size(), true);
        // Counted before forget() below: if the old cell was the last in the shared bytes, the
        // count goes from 1 to 2 and back to 1, and the bytes this cell points into stay.
        ++sharedCells_;
    } else if (text.data() >= bytes_.data() && text.data() < bytes_.data() + bytes_.size()) {
        // A view into this very column: appending may move the buffer.
        bytes_.append(bytes_, static_cast<std::size_t>(text.data() - bytes_.data()), text.size());
        place(row, offset, text.size());
    } else {
        bytes_.append(text);
        place(row, offset, text.size());
    }
    forget(old);
    compactIfWasteful();
}

// Takes the cell as it was before place() overwrote it, once. Own text leaves a gap that lasts
// until compaction; a shared cell leaves none.
void TranslationTable::StringColumn::forget(const Cell& old) {
    if (old.length == 0) return;
    if (!old.shared) {
        garbage_ += old.length;
        return;
    }
    // The last cell in the shared bytes lets them go.
    if (--sharedCells_ == 0) {
        shared_.reset();
        sharedData_ = nullptr;
    }
}

// Writes only the row's bookkeeping: the bytes must already lie at `offset`, and the caller
// settles the old cell with forget(). A long cell takes the slot its row already has, else a freed
// one, else a new one.
void TranslationTable::StringColumn::place(std::size_t row, std::uint64_t offset, std::size_t length, bool shared) {
    const bool wasLong = lengths_[row] == longLength;
    if (length < longLength) {
        if (wasLong) freeLongCell(rawOffset(row));
        // The length goes in first, since relocate() reads it to tell an offset from a slot;
        // seeing the old long length, it would write to the slot just freed.
        lengths_[row] = static_cast<std::uint8_t>(length);
        relocate(row, offset, shared);
        return;
    }
    std::uint64_t slot = 0;
    if (wasLong) {
        slot = rawOffset(row);
    } else if (!freeLongCells_.empty()) {
        slot = freeLongCells_.back();
        freeLongCells_.pop_back();
    } else {
        slot = longCells_.size();
        longCells_.emplace_back();
    }
    longCells_[slot] = {offset | (shared ? wideSharedBit : 0), length};
    lengths_[row] = longLength;
    setRawOffset(row, slot);
}

void TranslationTable::StringColumn::freeLongCell(std::uint64_t slot) {
    freeLongCells_.push_back(slot);
    if (freeLongCells_.size() < longCells_.size()) return;
    // None left: the slots go too.
    std::vector<LongCell>().swap(longCells_);
    std::vector<std::uint64_t>().swap(freeLongCells_);
}

// Changes where the text starts, not its length. A long cell's offset sits in its slot, so only a
// short cell at wideFrom_ or beyond widens the column.
void TranslationTable::StringColumn::relocate(std::size_t row, std::uint64_t offset, bool shared) {
    if (lengths_[row] == longLength) {
        longCells_[rawOffset(row)].offset = offset | (shared ? wideSharedBit : 0);
        return;
    }
    if (!wide_ && offset >= wideFrom_) widen();
    if (wide_)
        wideOffsets_[row] = offset | (shared ? wideSharedBit : 0);
    else
        narrowOffsets_[row] = static_cast<std::uint32_t>(offset) | (shared ? narrowSharedBit : 0);
}

// A slot fits in 4 bytes while there are fewer than 2^32 long cells, each
// of 255 bytes or more: offsets widen before that.
void TranslationTable::StringColumn::setRawOffset(std::size_t row, std::uint64_t raw) {
    if (!wide_ && raw > UINT32_MAX) widen();
    if (wide_)
        wideOffsets_[row] = raw;
    else
        narrowOffsets_[row] = static_cast<std::uint32_t>(raw);
}

// A short cell's shared mark is taken out of the narrow offset and set again as the wide one; a
// long cell's slot number carries no mark and is copied as it is.
void TranslationTable::StringColumn::widen() {
    wideOffsets_.resize(lengths_.size());
    for (std::size_t row = 0; row < narrowOffsets_.size(); ++row) {
        const std::uint32_t at = narrowOffsets_[row];
        if (lengths_[row] == longLength)
            wideOffsets_[row] = at;  // a slot
        else
            wideOffsets_[row] = (at & ~narrowSharedBit) | ((at & narrowSharedBit) != 0 ? wideSharedBit : 0);
    }
    std::vector<std::uint32_t>().swap(narrowOffsets_);
    wide_ = true;
    slowLength_ = 0;
}

// Every own cell lies below the end of bytes_, every shared one below the
// end of the shared bytes.
void TranslationTable::StringColumn::narrowIfFits() {
    // Bytes of exactly wideFrom_ still fit: a cell of at least one byte then starts at wideFrom_ -
    // 1 at the latest.
    if (!wide_ || bytes_.size() > wideFrom_ || (shared_ && shared_->size() > wideFrom_) ||
        longCells_.size() > UINT32_MAX)
        return;
    narrowOffsets_.resize(lengths_.size());
    for (std::size_t row = 0; row < wideOffsets_.size(); ++row) {
        const std::uint64_t at = wideOffsets_[row];
        if (lengths_[row] == longLength)
            narrowOffsets_[row] = static_cast<std::uint32_t>(at);  // a slot
        else
            narrowOffsets_[row] =
                static_cast<std::uint32_t>(at & ~wideSharedBit) | ((at & wideSharedBit) != 0 ? narrowSharedBit : 0);
    }
    std::vector<std::uint64_t>().swap(wideOffsets_);
    wide_ = false;
    slowLength_ = longLength;
}

void TranslationTable::StringColumn::clear(std::size_t first, std::size_t end) {
    end = std::min(end, lengths_.size());
    for (std::size_t row = first; row < end; ++row) {
        // Most cells a load clears were never written: read, not written.
        if (lengths_[row] == 0) continue;
        // Read before place(), which may free the long slot that holds this cell's offset and
        // length.
        const Cell old = cellOf(row);
        place(row, 0, 0);
        forget(old);
    }
    compactIfWasteful();
}

// The rows come into being at once, empty as rows never written are; a
// vector grown by one row at a time costs a call per row.
void TranslationTable::StringColumn::reserve(std::size_t rows, std::size_t bytes) {
    if (lengths_.size() < rows) {
        lengths_.resize(rows);
        if (wide_)
            wideOffsets_.resize(rows);
        else
            narrowOffsets_.resize(rows);
    }
    bytes_.reserve(bytes_.size() + bytes);
}

// Replaces the shared bytes, with null allowed. Cells still in the old ones are first copied into
// the column's own bytes, until the count shows none left. relocate() is enough for them, since
// their lengths and slots stay the same.
void TranslationTable::StringColumn::share(std::shared_ptr<const std::string> bytes) {
    if (bytes == shared_) return;
    for (std::size_t row = 0; sharedCells_ != 0 && row < lengths_.size(); ++row) {
        if (lengths_[row] == 0) continue;
        const Cell cell = cellOf(row);
        if (!cell.shared) continue;
        const std::uint64_t offset = bytes_.size();
        bytes_.append(sharedData_ + cell.offset, cell.length);
        relocate(row, offset, false);
        --sharedCells_;
    }
    shared_ = std::move(bytes);
    sharedData_ = shared_ ? shared_->data() : nullptr;
    sharedCells_ = 0;
    // Cells may be placed in the new bytes on many threads at once, so the
    // offsets widen now if they must.
    if (!wide_ && shared_ && shared_->size() > wideFrom_) widen();
    narrowIfFits();
}

void TranslationTable::StringColumn::compactIfWasteful() {
    // Goes on once garbage is at least 65,536 bytes and half of bytes_: of 200,000 bytes, 99,999
    // of garbage stay and 100,000 go. So the live text copied never exceeds the garbage dropped.
    if (garbage_ < (1u << 16) || garbage_ * 2 < bytes_.size()) return;
    std::string live;
    live.reserve(bytes_.size() - garbage_);
    for (std::size_t row = 0; row < lengths_.size(); ++row) {
        if (lengths_[row] == 0) continue;
        const Cell cell = cellOf(row);
        if (cell.shared) continue;
        const std::uint64_t offset = live.size();
        live.append(bytes_, cell.offset, cell.length);
        // Copies come in row order, so a short cell may land behind long ones, beyond wideFrom_;
        // relocate() then widens in mid-loop, and the rows still to come stay readable.
        relocate(row, offset, false);
    }
    bytes_ = std::move(live);
    garbage_ = 0;
    narrowIfFits();
}

TranslationTable::TranslationTable() = default;
TranslationTable::TranslationTable(std::uint64_t wideFrom) {
    // The upper bound leaves one of a narrow offset's 32 bits for the shared mark.
    assert(wideFrom > 0 && wideFrom <= std::uint64_t{1} << 31);
    for (StringColumn& column : columns_) column = StringColumn(wideFrom);
}
TranslationTable::~TranslationTable() = default;
TranslationTable::TranslationTable(TranslationTable&&) noexcept = default;
TranslationTable& TranslationTable::operator=(TranslationTable&&) noexcept = default;

// Cells past a lowered count stay stored; clearStoredColumn() reaches them.
void TranslationTable::setRowCount(std::size_t rows) {
    if (rows == rowCount_) return;
    rowCount_ = rows;
    ++identVersion_;
}

void TranslationTable::setCell(int column, std::size_t row, std::string_view text) {
    assert(column >= 0 && column < columnCount);
    columns_[column].set(row, text);
    if (column == IdentColumn) ++identVersion_;
    if (column == EnglishColumn) ++englishVersion_;
}

namespace {

// A row named twice fails: {3, notFound, 5} passes, {3, 3} does not. `first` lets row 0 lead,
// which comparing with the initial `last` would refuse.
bool risesThroughout(const std::vector<std::size_t>& rows) {
    std::size_t last = 0;
    bool first = true;
    for (const std::size_t row : rows) {
        if (row == TranslationTable::notFound) continue;
        if (!first && row <= last) return false;
        last = row;
        first = false;
    }
    return true;
}

}  // namespace

// Rows that only go up are each written once, so blocks of them can be written
// at the same time: empty cells whose text lies in the shared bytes on the
// blocks' threads, the others after, as setCell writes them.
void TranslationTable::setCells(int column, const std::vector<std::size_t>& rows,
                                const std::vector<std::string_view>& texts) {
    assert(column >= 0 && column < columnCount && rows.size() == texts.size());
    constexpr std::size_t blockRows = 8'192;
    // Fewer than 16,384 rows, or rows that do not rise, are written one by one in the order given,
    // so for a row named twice the last text wins.
    if (rows.size() < 2 * blockRows || !risesThroughout(rows)) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i] != notFound) setCell(column, rows[i], texts[i]);
        return;
    }
    StringColumn& cells = columns_[column];
    const std::vector<RowBlock> blocks = splitIntoBlocks(0, rows.size(), balancedSplit(blockRows));
    std::vector<std::size_t> placed(blocks.size());
    std::vector<std::vector<std::size_t>> later(blocks.size());
    runBlocks(blocks, [&](std::size_t b, std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i)
            if (rows[i] != notFound && !cells.placeShared(rows[i], texts[i], placed[b])) later[b].push_back(i);
    });
    // Added before the setCell() calls below: one that replaces a shared cell lowers the count,
    // and at zero forget() would let go of the bytes the cells just placed lie in.
    for (const std::size_t count : placed) cells.addShared(count);
    if (column == IdentColumn) ++identVersion_;
    if (column == EnglishColumn) ++englishVersion_;
    for (const std::vector<std::size_t>& block : later)
        for (const std::size_t i : block) setCell(column, rows[i], texts[i]);
}

void TranslationTable::reserve(int column, std::size_t rows, std::size_t bytes) {
    assert(column >= 0 && column < columnCount);
    columns_[column].reserve(rows, bytes);
}

TranslationTable::CellStorage TranslationTable::cellStorage(int column) const {
    assert(column >= 0 && column < columnCount);
    const StringColumn& cells = columns_[column];
    // One byte of length and eight or four of offset per row.
    return {cells.storedRows(), cells.hasWideOffsets() ? 9u : 5u, cells.longCells()};
}

void TranslationTable::shareBytes(int column, std::shared_ptr<const std::string> bytes) {
    assert(column >= 0 && column < columnCount);
    columns_[column].share(std::move(bytes));
}

void TranslationTable::clearColumn(int column, std::size_t firstRow) {
    assert(column >= 0 && column < columnCount);
    columns_[column].clear(firstRow, rowCount_);
    if (column == IdentColumn) ++identVersion_;
    if (column == EnglishColumn) ++englishVersion_;
}

// Unlike clearColumn(), this goes past rowCount_ to the last row stored.
void TranslationTable::clearStoredColumn(int column, std::size_t firstRow) {
    assert(column >= 0 && column < columnCount);
    columns_[column].clear(firstRow, static_cast<std::size_t>(-1));
    if (column == IdentColumn) ++identVersion_;
    if (column == EnglishColumn) ++englishVersion_;
}

bool TranslationTable::hashIdentifier(std::string_view identifier, IdentifierHash& hash) {
    static_assert(std::is_same_v<IdentifierHash, IdentifierIndex::Hash>);
    return IdentifierIndex::foldedHash(identifier, hash);
}

// Hands the hashes over once: they leave the table even when stale, and are then freed here. In
// that case the result is null and `printable` is left as it was.
std::unique_ptr<TranslationTable::IdentifierHash[]> TranslationTable::takeIdentifierHashes(bool& printable) const {
    IdentifierHashes taken = std::move(loadHashes_);
    loadHashes_ = {};
    if (taken.version != identVersion_) return nullptr;
    printable = taken.printable;
    return std::move(taken.hashes);
}

// Keeps one index, built when a lookup first needs it. Collator and codec are compared by address
// and must outlive the index, which holds references to them; lookups alternating between two
// collators rebuild it each time. The returned reference lasts until the next rebuild.
const IdentifierIndex& TranslationTable::indexFor(const platform::IdentifierCollator& collator,
                                                  const platform::TextCodec& tableCodec) const {
    if (!index_ || &index_->collator() != &collator || &index_->tableCodec() != &tableCodec ||
        index_->builtForVersion() != identVersion_)
        index_ = std::make_unique<IdentifierIndex>(*this, collator, tableCodec);
    return *index_;
}

std::optional<std::size_t> TranslationTable::findIdentifier(
    std::string_view identifier, const platform::IdentifierCollator& collator) const {
    return findIdentifier(identifier, collator, collator.codec(), collator.codec());
}

std::optional<std::size_t> TranslationTable::findIdentifier(
    std::string_view identifier, const platform::IdentifierCollator& collator,
    const platform::TextCodec& tableCodec, const platform::TextCodec& identifierCodec) const {
    return indexFor(collator, tableCodec).find(*this, identifier, identifierCodec);
}

// With the identifier in rows 4 and 9, occurrence 0 gives 4, while 1 and 5 both give 9. Only an
// identifier that no row has gives nullopt.
std::optional<std::size_t> TranslationTable::findOccurrence(std::string_view identifier, std::size_t occurrence,
                                                            const platform::IdentifierCollator& collator,
                                                            const platform::TextCodec& tableCodec) const {
    const IdentifierIndex& index = indexFor(collator, tableCodec);
    const auto first = index.find(*this, identifier, tableCodec);
    if (!first) return std::nullopt;
    return index.sameIdentifierRow(*first, occurrence);
}

std::size_t TranslationTable::occurrenceOf(std::size_t row, const platform::IdentifierCollator& collator,
                                           const platform::TextCodec& tableCodec) const {
    const IdentifierIndex& index = indexFor(collator, tableCodec);
    // Without shared identifiers every row is the first of its own, so no lookup is needed.
    if (!index.hasSharedIdentifiers()) return 0;
    const auto first = index.find(*this, cell(IdentColumn, row), tableCodec);
    return first ? index.occurrenceOf(*first, row) : 0;
}

std::vector<std::size_t> TranslationTable::findIdentifiers(
    const std::vector<std::string_view>& identifiers,
    const platform::IdentifierCollator& collator) const {
    return findIdentifiers(identifiers, collator, collator.codec(), collator.codec());
}

std::vector<std::size_t> TranslationTable::findIdentifiers(
    const std::vector<std::string_view>& identifiers, const platform::IdentifierCollator& collator,
    const platform::TextCodec& tableCodec, const platform::TextCodec& identifierCodec) const {
    // Fresh counts, so occurrences start from zero in each call; a caller passing its own carries
    // them on across calls.
    LineCounts counts;
    return findIdentifiers(identifiers, collator, tableCodec, identifierCodec, counts);
}

std::vector<std::size_t> TranslationTable::findIdentifiers(
    const std::vector<std::string_view>& identifiers, const platform::IdentifierCollator& collator,
    const platform::TextCodec& tableCodec, const platform::TextCodec& identifierCodec, LineCounts& counts) const {
    // Fetched once before the threads start, because indexFor() may replace index_ and takes no
    // lock.
    const IdentifierIndex& index = indexFor(collator, tableCodec);
    std::vector<std::size_t> rows(identifiers.size());
    const auto blocks = splitIntoBlocks(0, identifiers.size(), sortKeySplit());
    runBlocks(blocks, [&](std::size_t, std::size_t first, std::size_t last) {
        // Each block fills only its own stretch of `rows`.
        index.findAll(*this, identifiers.data() + first, last - first, identifierCodec, rows.data() + first);
    });
    // Three lines naming the identifier of rows 4 and 9 all find row 4; their counts 0, 1 and 2
    // turn that into 4, 9 and 9. The counting depends on line order, so it runs on this thread
    // after the blocks.
    if (!index.hasSharedIdentifiers()) return rows;
    // The k-th line naming an identifier that several rows share goes to the
    // k-th of those rows, so a save of such rows loads back as it was.
    for (std::size_t& row : rows)
        if (row != notFound && index.isShared(row)) row = index.sameIdentifierRow(row, counts.seen_[row]++);
    return rows;
}

}  // namespace torvel::data
