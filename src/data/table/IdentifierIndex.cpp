#include "data/table/IdentifierIndex.h"

#include "data/table/Parallel.h"
#include "data/table/TranslationTable.h"
#include "platform/IdentifierCollator.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <bit>
#include <atomic>
#include <cstring>
#include <functional>
#include <limits>
#include <span>
#include <stdexcept>

namespace torvel::data {

namespace {

// A 64-bit hash to the index's four bytes: the high half and the low one
// each well mixed into every bit of the result.
IdentifierIndex::Hash narrowed(std::uint64_t hash) { return static_cast<IdentifierIndex::Hash>(hash ^ (hash >> 32)); }

IdentifierIndex::Hash hashKey(std::string_view key) { return narrowed(std::hash<std::string_view>{}(key)); }

bool isPlainAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::uint64_t mix(std::uint64_t h, std::uint64_t word) {
    h = (h ^ word) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}

// Eight printable ASCII bytes at once, their capitals made small: only a byte
// from 'A' to 'Z' gets its 0x20 bit. No byte carries into the next, as none
// is above 0x7E.
std::uint64_t foldWord(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    const std::uint64_t atLeastA = word + (0x80 - 'A') * ones;
    const std::uint64_t aboveZ = word + (0x80 - 'Z' - 1) * ones;
    return word | (((atLeastA & ~aboveZ) & 0x80 * ones) >> 2);
}

// Up to eight bytes as one word, the rest filled with `fill` bytes.
std::uint64_t wordOf(const char* bytes, std::size_t count, std::uint64_t fill = 0) {
    std::uint64_t word = fill;
    std::memcpy(&word, bytes, count);
    return word;
}

// Whether any of eight bytes is outside printable ASCII (0x20 to 0x7E): below
// 0x20 its subtraction borrows into the top bit, from 0x7F its top bit is set
// or is set by the addition.
bool hasUnprintable(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    const std::uint64_t below = (word - 0x20 * ones) & ~word;
    const std::uint64_t above = (word + ones) | word;
    return ((below | above) & 0x80 * ones) != 0;
}

// Whether `identifier` equals `printable`, an identifier of the table (all
// printable ASCII), with letter case folded: eight bytes at a time. foldWord
// is exact on printable ASCII, and any other byte of `identifier` comes out
// of it as it was or with its high bit still set, never as the fold of a
// printable byte: the words then differ, as the identifiers do.
bool equalFoldedTo(std::string_view printable, std::string_view identifier) {
    const std::size_t size = printable.size();
    if (identifier.size() != size) return false;
    for (std::size_t i = 0; i < size; i += 8) {
        const std::size_t count = std::min<std::size_t>(8, size - i);
        if (foldWord(wordOf(identifier.data() + i, count)) != foldWord(wordOf(printable.data() + i, count)))
            return false;
    }
    return true;
}

// The hash of an identifier as folded to lower case, in one pass with the
// check that it is printable ASCII: false when it is not, and then the hash
// means nothing.
bool hashFolded(std::string_view id, IdentifierIndex::Hash& hash) {
    std::uint64_t h = mix(0, id.size());
    bool unprintable = false;
    std::size_t i = 0;
    for (; i + 8 <= id.size(); i += 8) {
        const std::uint64_t word = wordOf(id.data() + i, 8);
        unprintable |= hasUnprintable(word);
        h = mix(h, foldWord(word));
    }
    if (i < id.size()) {
        // Padded with zeros for the hash and with spaces for the check.
        const std::size_t rest = id.size() - i;
        unprintable |= hasUnprintable(wordOf(id.data() + i, rest, 0x2020202020202020ull));
        h = mix(h, foldWord(wordOf(id.data() + i, rest)));
    }
    hash = narrowed(h);
    return !unprintable;
}

// Sort keys of a run of rows, packed one after another. The keys of a block
// of long identifiers pass 4 GiB long before the rows do: offsets are 64-bit.
struct KeyBlock {
    std::string bytes;
    std::vector<std::size_t> ends;  // end offset of each row's key
};
static_assert(std::numeric_limits<decltype(KeyBlock::ends)::value_type>::max() >=
              std::numeric_limits<decltype(KeyBlock::bytes)::size_type>::max());

KeyBlock computeKeys(const TranslationTable& table, const platform::IdentifierCollator& collator,
                     const platform::TextCodec& codec, std::size_t first, std::size_t last) {
    KeyBlock block;
    block.ends.reserve(last - first);
    std::string key;
    for (std::size_t row = first; row < last; ++row) {
        collator.sortKey(table.cell(IdentColumn, row), codec, key);
        block.bytes += key;
        block.ends.push_back(block.bytes.size());
    }
    return block;
}

// How many rows ahead a slot is fetched: enough to cover a miss to memory.
constexpr std::size_t prefetchDistance = 16;

// Three slots for every two rows, in a multiple of 16 that the parts share
// evenly.
std::size_t capacityFor(std::size_t rows) { return (rows + rows / 2 + 16) / 16 * 16; }

}  // namespace

Split sortKeySplit() { return balancedSplit(10'000); }

bool IdentifierIndex::foldedHash(std::string_view identifier, Hash& hash) {
    return hashFolded(identifier, hash);
}

// Folding stands for the collator only when every identifier of the table is
// in the range where the collator says it does; the build finds out.
IdentifierIndex::IdentifierIndex(const TranslationTable& table,
                                 const platform::IdentifierCollator& collator,
                                 const platform::TextCodec& tableCodec)
    : IdentifierIndex(table, collator, tableCodec,
                      collator.foldsPrintableAscii() && tableCodec.keepsPrintableAscii() ? Keys::Folded
                                                                                         : Keys::Sort) {}

IdentifierIndex::IdentifierIndex(const TranslationTable& table,
                                 const platform::IdentifierCollator& collator,
                                 const platform::TextCodec& tableCodec, Keys keys)
    : collator_(collator), tableCodec_(tableCodec), version_(table.identifierVersion()),
      folded_(keys == Keys::Folded) {
    if (table.rowCount() >= Slot::rowLimit) throw std::length_error("too many rows to index");
    rowBits_ = static_cast<unsigned>(std::bit_width(table.rowCount()));
    rowMask_ = static_cast<std::uint32_t>((std::uint64_t{1} << rowBits_) - 1);
    slotCount_ = capacityFor(table.rowCount());
    partSize_ = slotCount_;
    slots_ = std::make_unique_for_overwrite<Slot[]>(slotCount_);
    if (folded_) folded_ = buildFolded(table);
    if (!folded_) {
        // One part: a folded build that gives up does so before it chooses any.
        std::fill_n(slots_.get(), slotCount_, Slot{});
        buildSorted(table);
    }
}

// A large table's slots are in one part per core, each a table of its own
// that the hashes' top bits choose, so that the parts can be filled at the
// same time. None may be filled past three quarters, which hashes that fall
// in one part far more often than chance would take: then one part it is.
void IdentifierIndex::choosePartsFor(std::span<const Hash> hashes) {
    constexpr std::size_t rowsPerPart = 100'000;
    unsigned bits = 0;
    while ((std::size_t{2} << bits) <= coresUpTo(8) && (hashes.size() >> bits) >= 2 * rowsPerPart) ++bits;
    if (bits == 0) return;
    std::vector<std::size_t> rows(std::size_t{1} << bits);
    for (const Hash hash : hashes) ++rows[hash >> (32 - bits)];
    const std::size_t size = slotCount_ >> bits;
    if (std::any_of(rows.begin(), rows.end(), [size](std::size_t n) { return n > size / 4 * 3; })) return;
    partBits_ = bits;
    partSize_ = size;
}

IdentifierIndex::~IdentifierIndex() = default;

template <class SameKey>
std::size_t IdentifierIndex::probe(Hash hash, SameKey&& sameKey) const {
    const std::size_t base = partOf(hash) * partSize_;
    const std::uint32_t tag = tagOf(hash);
    for (std::size_t i = startInPart(hash);; i = i + 1 == partSize_ ? 0 : i + 1) {
        const Slot slot = slots_[base + i];
        // A slot of the same tag could hold the key: the key itself decides.
        if (slot.empty() || ((slot.bits() & ~rowMask_) == tag && sameKey(base + i))) return base + i;
    }
}

void IdentifierIndex::addShared(std::size_t firstRow, std::size_t row) {
    std::vector<std::size_t>& rowsOfKey = shared_[firstRow];
    if (rowsOfKey.empty()) rowsOfKey.push_back(firstRow);
    rowsOfKey.push_back(row);
    if (repeats_.empty()) repeats_.resize(slotCount_ / 64 + 1);
    repeats_[row / 64] |= std::uint64_t{1} << (row % 64);
}

bool IdentifierIndex::repeatsEarlierRow(std::size_t row) const { return hasBit(repeats_, row); }

// The hashes come from the load that filled the column, or else from every
// core here, and each part of the slots is filled on a core of its own. The
// rows go into a part in row order, so the first row with a key wins, each
// slot fetched a few rows ahead of its use. The rows outside printable ASCII
// are keyed first, by sort keys. False, with nothing built, when they are
// more than a few or the collator cannot keep them apart from the others.
bool IdentifierIndex::buildFolded(const TranslationTable& table) {
    bool loadedPrintable = false;
    std::unique_ptr<Hash[]> made = table.takeIdentifierHashes(loadedPrintable);
    // The load's hashes do not say which rows are outside: found here.
    if (made && !loadedPrintable) made.reset();
    std::vector<Hash> computed;
    if (!made) {
        computed.resize(table.rowCount());
        // Past one row in eight, sort keys for every row cost little more.
        const std::size_t outsideLimit = std::max<std::size_t>(table.rowCount() / 8, 1'000);
        const auto blocks = splitIntoBlocks(0, computed.size(), balancedSplit(50'000));
        std::vector<std::vector<std::size_t>> outsideOfBlock(blocks.size());
        std::atomic<std::size_t> outsideFound{0};
        runBlocks(blocks, [&](std::size_t block, std::size_t first, std::size_t last) {
            for (std::size_t row = first; row < last; ++row) {
                if (hashFolded(table.cell(IdentColumn, row), computed[row])) continue;
                if (outsideFound.fetch_add(1, std::memory_order_relaxed) >= outsideLimit) return;
                outsideOfBlock[block].push_back(row);
            }
        });
        if (outsideFound > outsideLimit) return false;
        std::vector<std::size_t> outside;
        for (const std::vector<std::size_t>& rows : outsideOfBlock) outside.insert(outside.end(), rows.begin(), rows.end());
        if (!outside.empty() && !keyOutsideRows(table, outside)) return false;
    }
    const std::span<const Hash> hashes =
        made ? std::span<const Hash>(made.get(), table.rowCount()) : std::span<const Hash>(computed);
    choosePartsFor(hashes);
    std::vector<RowBlock> parts;
    for (std::size_t part = 0; part < (std::size_t{1} << partBits_); ++part) parts.push_back({part, part + 1});
    // Rows that repeat a key, as (slot, row): counted after, one part after
    // another, each part's in row order.
    std::vector<std::vector<std::pair<std::size_t, std::size_t>>> repeated(parts.size());
    runBlocks(parts, [&](std::size_t part, std::size_t, std::size_t) {
        std::fill_n(&slots_[part * partSize_], partSize_, Slot{});
        for (std::size_t row = 0; row < hashes.size(); ++row) {
            if (row + prefetchDistance < hashes.size()) {
                const Hash ahead = hashes[row + prefetchDistance];
                if (partOf(ahead) == part) __builtin_prefetch(&slots_[homeOf(ahead)], 1);
            }
            if (partOf(hashes[row]) != part || hasBit(outside_, row)) continue;
            const std::size_t slot = probe(hashes[row], [&](std::size_t i) {
                return equalFoldedTo(table.cell(IdentColumn, rowOf(slots_[i])), table.cell(IdentColumn, row));
            });
            if (slots_[slot].empty())
                slots_[slot] = slotFor(hashes[row], row);
            else
                repeated[part].emplace_back(slot, row);
        }
    });
    for (const auto& part : repeated)
        for (const auto& [slot, row] : part) addShared(rowOf(slots_[slot]), row);
    return true;
}

bool IdentifierIndex::keyOutsideRows(const TranslationTable& table, const std::vector<std::size_t>& rows) {
    const auto ranges = splitIntoBlocks(0, rows.size(), sortKeySplit());
    std::vector<KeyBlock> blocks(ranges.size());
    std::atomic<bool> apart{true};
    runBlocks(ranges, [&](std::size_t block, std::size_t first, std::size_t last) {
        std::string key;
        for (std::size_t i = first; i < last && apart; ++i) {
            const std::string_view identifier = table.cell(IdentColumn, rows[i]);
            if (!collator_.differsFromPrintableAscii(identifier, tableCodec_)) apart = false;
            collator_.sortKey(identifier, tableCodec_, key);
            blocks[block].bytes += key;
            blocks[block].ends.push_back(blocks[block].bytes.size());
        }
    });
    if (!apart) return false;
    std::size_t size = 0;
    for (const KeyBlock& block : blocks) size += block.bytes.size();
    outsideKeys_.reserve(size);
    std::vector<std::size_t> ends;
    ends.reserve(rows.size());
    for (const KeyBlock& block : blocks) {
        for (const std::size_t end : block.ends) ends.push_back(outsideKeys_.size() + end);
        outsideKeys_ += block.bytes;
    }
    outside_.resize(slotCount_ / 64 + 1);
    outsideRows_.reserve(rows.size());
    std::size_t begin = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string_view key(outsideKeys_.data() + begin, ends[i] - begin);
        begin = ends[i];
        outside_[rows[i] / 64] |= std::uint64_t{1} << (rows[i] % 64);
        const auto [first, added] = outsideRows_.try_emplace(key, rows[i]);
        if (!added) addShared(first->second, rows[i]);
    }
    return true;
}

// The keys are the costly part: compute them on every core in blocks of
// rows, then insert in row order so the first row with a key wins.
void IdentifierIndex::buildSorted(const TranslationTable& table) {
    keyOffsets_.resize(slotCount_);
    const auto ranges = splitIntoBlocks(0, table.rowCount(), sortKeySplit());
    std::vector<KeyBlock> blocks(ranges.size());
    runBlocks(ranges, [&](std::size_t block, std::size_t first, std::size_t last) {
        blocks[block] = computeKeys(table, collator_, tableCodec_, first, last);
    });

    std::size_t row = 0;
    for (KeyBlock& block : blocks) {
        std::size_t begin = 0;
        for (std::size_t end : block.ends) {
            const std::string_view key(block.bytes.data() + begin, end - begin);
            begin = end;
            const Hash hash = hashKey(key);
            const std::size_t slot = probe(hash, [&](std::size_t i) {
                return keyOfSlot(i) == key;
            });
            if (slots_[slot].empty()) {
                slots_[slot] = slotFor(hash, row);
                keyOffsets_[slot] = keys_.size();
                for (std::size_t rest = key.size();; rest >>= 7) {
                    const bool more = rest > 0x7F;
                    keys_ += static_cast<char>((rest & 0x7F) | (more ? 0x80 : 0));
                    if (!more) break;
                }
                keys_ += key;
            } else {
                addShared(rowOf(slots_[slot]), row);
            }
            ++row;
        }
        block = {};  // done with: the keys kept are in keys_
    }
}

std::string_view IdentifierIndex::keyOfSlot(std::size_t slot) const {
    KeyOffset at = keyOffsets_[slot];
    std::size_t length = 0;
    for (unsigned shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(keys_[at++]);
        length |= std::size_t{byte & 0x7Fu} << shift;
        if ((byte & 0x80) == 0) break;
    }
    return {keys_.data() + at, length};
}

const IdentifierIndex& IdentifierIndex::sortKeyed(const TranslationTable& table) const {
    std::call_once(sortKeyedOnce_, [&] {
        sortKeyed_.reset(new IdentifierIndex(table, collator_, tableCodec_, Keys::Sort));
    });
    return *sortKeyed_;
}

std::size_t IdentifierIndex::sameIdentifierRow(std::size_t firstRow, std::size_t occurrence) const {
    const auto rowsOfKey = shared_.find(firstRow);
    if (rowsOfKey == shared_.end()) return firstRow;
    const std::vector<std::size_t>& rows = rowsOfKey->second;
    return rows[std::min(occurrence, rows.size() - 1)];
}

std::size_t IdentifierIndex::occurrenceOf(std::size_t firstRow, std::size_t row) const {
    const auto rowsOfKey = shared_.find(firstRow);
    if (rowsOfKey == shared_.end()) return 0;
    const std::vector<std::size_t>& rows = rowsOfKey->second;
    return static_cast<std::size_t>(std::lower_bound(rows.begin(), rows.end(), row) - rows.begin());
}

// The first of the few rows from `next` on whose identifier is `identifier`,
// when that row is the first with its key; notFound otherwise. A row with a
// slot is printable ASCII, and so is anything equal to it folded; the rows
// outside that range are left to the look-up.
std::size_t IdentifierIndex::guess(const TranslationTable& table, std::string_view identifier,
                                   std::size_t next) const {
    const std::size_t end = std::min(table.rowCount(), next + guessedRows);
    for (std::size_t row = next; row < end; ++row)
        if (!hasBit(outside_, row) && equalFoldedTo(table.cell(IdentColumn, row), identifier))
            return repeatsEarlierRow(row) ? notFound : row;
    return notFound;
}

std::size_t IdentifierIndex::findFolded(const TranslationTable& table, std::string_view identifier,
                                       Hash hash) const {
    const std::size_t slot = probe(hash, [&](std::size_t i) {
        return equalFoldedTo(table.cell(IdentColumn, rowOf(slots_[i])), identifier);
    });
    return slots_[slot].empty() ? notFound : rowOf(slots_[slot]);
}

// A language file mostly lists its identifiers in the order of the reference,
// with a row left out here and there, so each is first compared with the
// few rows after the one the last was found in: such a row is the answer
// when it is the first with its key. Where those guesses keep missing, a run
// of hashes is made ahead and each slot fetched before it is probed, until
// the rows found run in order again.
void IdentifierIndex::findAll(const TranslationTable& table, const std::string_view* identifiers,
                              std::size_t count, const platform::TextCodec& codec, std::size_t* rows) const {
    if (!folded_ || !codec.keepsPrintableAscii()) {
        for (std::size_t i = 0; i < count; ++i)
            rows[i] = find(table, identifiers[i], codec).value_or(notFound);
        return;
    }
    auto lookUp = [&](std::string_view id, Hash hash, bool printable) {
        return printable ? findFolded(table, id, hash) : find(table, id, codec).value_or(notFound);
    };
    constexpr std::size_t run = 64;
    Hash hashes[run];
    bool printable[run];
    std::size_t next = notFound;
    bool guessing = true;
    for (std::size_t start = 0; start < count; start += run) {
        const std::size_t n = std::min(run, count - start);
        std::size_t inOrder = 0;
        if (guessing) {
            for (std::size_t i = 0; i < n; ++i) {
                const std::string_view id = identifiers[start + i];
                if (const std::size_t row = guess(table, id, next); row != notFound) {
                    rows[start + i] = row;
                    next = row + 1;
                    ++inOrder;
                    continue;
                }
                Hash hash;
                const bool ascii = hashFolded(id, hash);
                rows[start + i] = lookUp(id, hash, ascii);
                if (rows[start + i] != notFound) next = rows[start + i] + 1;
            }
        } else {
            for (std::size_t i = 0; i < n; ++i) {
                printable[i] = hashFolded(identifiers[start + i], hashes[i]);
                __builtin_prefetch(&slots_[homeOf(hashes[i])]);
            }
            for (std::size_t i = 0; i < n; ++i) {
                rows[start + i] = lookUp(identifiers[start + i], hashes[i], printable[i]);
                if (rows[start + i] != notFound && rows[start + i] - next < guessedRows) ++inOrder;
                if (rows[start + i] != notFound) next = rows[start + i] + 1;
            }
        }
        // A look-up that misses every guess fetches its slot unprepared:
        // guessing pays only while nearly every line is where it guesses.
        guessing = inOrder * 8 >= n * 7;
    }
}

std::optional<std::size_t> IdentifierIndex::find(const TranslationTable& table, std::string_view identifier,
                                                 const platform::TextCodec& codec) const {
    // Plain ASCII is the same text in every encoding the format can be read in.
    if (&codec != &tableCodec_ && !isPlainAscii(identifier))
        if (auto row = findSameBytes(table, identifier)) return row;
    return findByKey(table, identifier, codec);
}

std::optional<std::size_t> IdentifierIndex::findSameBytes(const TranslationTable& table,
                                                          std::string_view identifier) const {
    std::call_once(byBytesOnce_, [&] {
        for (std::size_t row = 0; row < table.rowCount(); ++row)
            if (const std::string_view id = table.cell(IdentColumn, row); !isPlainAscii(id)) byBytes_.try_emplace(id, row);
    });
    const auto found = byBytes_.find(identifier);
    if (found == byBytes_.end()) return std::nullopt;
    // Equal bytes are an equal key under the table's own codec; the key's
    // first row is what a look-up by key gives, for the rows that share it.
    return findByKey(table, table.cell(IdentColumn, found->second), tableCodec_).value_or(found->second);
}

std::optional<std::size_t> IdentifierIndex::findByKey(const TranslationTable& table, std::string_view identifier,
                                                      const platform::TextCodec& codec) const {
    if (folded_) {
        Hash hash;
        if (!codec.keepsPrintableAscii() || !hashFolded(identifier, hash))
            return findOutside(table, identifier, codec);
        const std::size_t row = findFolded(table, identifier, hash);
        if (row == notFound) return std::nullopt;
        return row;
    }
    thread_local std::string key;
    collator_.sortKey(identifier, codec, key);
    const std::size_t slot = probe(hashKey(key), [&](std::size_t i) {
        return keyOfSlot(i) == key;
    });
    if (slots_[slot].empty()) return std::nullopt;
    return rowOf(slots_[slot]);
}

// An identifier that the collator shows to equal no printable ASCII text can
// only equal a row outside that range, whose key says which.
std::optional<std::size_t> IdentifierIndex::findOutside(const TranslationTable& table, std::string_view identifier,
                                                        const platform::TextCodec& codec) const {
    if (!collator_.differsFromPrintableAscii(identifier, codec))
        return sortKeyed(table).findByKey(table, identifier, codec);
    if (outsideRows_.empty()) return std::nullopt;
    thread_local std::string key;
    collator_.sortKey(identifier, codec, key);
    const auto found = outsideRows_.find(key);
    if (found == outsideRows_.end()) return std::nullopt;
    return found->second;
}

}  // namespace torvel::data
