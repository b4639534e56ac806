// A hash index over the identifier column: each identifier's key mapped to
// the first row that has it, and, for the rare key that several rows share,
// to all of them from the top. Looking an identifier up gives exactly what a
// search from the top would give. The identifiers of the table are read with
// the codec of the reference file; each looked-up one with the codec of its
// own file.
//
// The key is the collator's sort key, or, where the collator says that is
// the same relation on printable ASCII, the identifier itself folded to
// lower case: then nothing but row numbers and hashes is kept, and the rows
// are compared in the table itself. The few identifiers of the table outside
// that range keep sort keys beside the folded ones, when the collator shows
// that each equals no printable ASCII text, so that the two kinds never
// meet; an identifier looked up outside the range is then looked up among
// them alone, once the collator shows the same of it. Where it cannot, the
// sort keys of every row decide, made once.
//
// Before any of that, an identifier whose bytes are those of a row's finds
// that row, whatever the two files' encodings make of them: identifiers
// matched byte for byte before encodings were known, and still do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace torvel::platform {
class IdentifierCollator;
class TextCodec;
}  // namespace torvel::platform

namespace torvel::data {

class TranslationTable;
struct Split;

// How the passes that compute a sort key per row split their rows over the
// cores: a block of ten thousand keys takes milliseconds, a thread's start
// a tenth of one.
Split sortKeySplit();

class IdentifierIndex {
public:
    IdentifierIndex(const TranslationTable& table, const platform::IdentifierCollator& collator,
                    const platform::TextCodec& tableCodec);
    ~IdentifierIndex();

    // `table` is the one the index was built on, unchanged since.
    std::optional<std::size_t> find(const TranslationTable& table, std::string_view identifier,
                                    const platform::TextCodec& codec) const;
    // find() of `count` identifiers at once, `notFound` where there is none.
    static constexpr std::size_t notFound = static_cast<std::size_t>(-1);
    void findAll(const TranslationTable& table, const std::string_view* identifiers, std::size_t count,
                 const platform::TextCodec& codec, std::size_t* rows) const;
    // Among the rows whose identifier equals that of `firstRow` (a row find()
    // gave), the one `occurrence` places down from it, counting from 0; the
    // last of them when there are fewer.
    std::size_t sameIdentifierRow(std::size_t firstRow, std::size_t occurrence) const;
    // The reverse: how many places `row` is down from `firstRow` among the
    // rows with its identifier.
    std::size_t occurrenceOf(std::size_t firstRow, std::size_t row) const;
    bool hasSharedIdentifiers() const { return !shared_.empty(); }
    bool isShared(std::size_t firstRow) const { return shared_.contains(firstRow); }
    // A key's hash. Four bytes: those of a million rows, made by a load for
    // the index built next, live beside its slots. They choose a part, a
    // slot and a tag (see Slot) without reusing more than a bit.
    using Hash = std::uint32_t;
    // The hash of a printable ASCII identifier folded to lower case, which
    // the index keys such identifiers by; false, the hash meaning nothing,
    // for any other identifier.
    static bool foldedHash(std::string_view identifier, Hash& hash);
    // The printable ASCII identifiers are keyed by folding letter case, not
    // by sort keys.
    bool foldsCase() const { return folded_; }
    // How many identifiers of the table, outside printable ASCII, are keyed
    // by sort keys beside the folded ones.
    std::size_t outsideCount() const { return outsideRows_.size(); }

    const platform::IdentifierCollator& collator() const { return collator_; }
    const platform::TextCodec& tableCodec() const { return tableCodec_; }
    std::uint64_t builtForVersion() const { return version_; }

private:
    enum class Keys { Folded, Sort };
    IdentifierIndex(const TranslationTable& table, const platform::IdentifierCollator& collator,
                    const platform::TextCodec& tableCodec, Keys keys);
    bool buildFolded(const TranslationTable& table);
    // The sort keys of the rows outside printable ASCII; false, with nothing
    // kept, when the collator cannot show of one that it equals no row inside.
    bool keyOutsideRows(const TranslationTable& table, const std::vector<std::size_t>& rows);
    void choosePartsFor(std::span<const Hash> hashes);
    void buildSorted(const TranslationTable& table);
    // The slot of `hash` that is empty or whose key `sameKey(slot)` finds equal.
    template <class SameKey>
    std::size_t probe(Hash hash, SameKey&& sameKey) const;
    // How many rows after the last one found a line is looked for first.
    static constexpr std::size_t guessedRows = 4;
    std::size_t guess(const TranslationTable& table, std::string_view identifier, std::size_t next) const;
    // The first row whose identifier equals `identifier`, printable ASCII
    // hashed to `hash`, folded; notFound where none does.
    std::size_t findFolded(const TranslationTable& table, std::string_view identifier, Hash hash) const;
    // Counts `row` among the rows of the key of `firstRow`, which is above it.
    void addShared(std::size_t firstRow, std::size_t row);
    // Another row above has the key of `row`.
    bool repeatsEarlierRow(std::size_t row) const;
    static bool hasBit(const std::vector<std::uint64_t>& bits, std::size_t row) {
        return !bits.empty() && (bits[row / 64] >> (row % 64) & 1) != 0;
    }
    // An identifier outside printable ASCII, or read with a codec that does
    // not keep that range, in a folded index.
    std::optional<std::size_t> findOutside(const TranslationTable& table, std::string_view identifier,
                                           const platform::TextCodec& codec) const;
    const IdentifierIndex& sortKeyed(const TranslationTable& table) const;
    std::optional<std::size_t> findByKey(const TranslationTable& table, std::string_view identifier,
                                         const platform::TextCodec& codec) const;
    // The first row of the key of the first row whose identifier is
    // `identifier` byte for byte, for one that is not plain ASCII.
    std::optional<std::size_t> findSameBytes(const TranslationTable& table, std::string_view identifier) const;

    // Four bytes: a row plus one (0 marks an empty slot) in the low bits, as
    // many as the table's row count needs (rowBits_), and above them as many
    // bits of its key's hash as are left as its tag (tagOf), none for a table
    // of 2^31 rows or more. The index takes fewer than 2^32 - 1 rows: a table
    // of that many would hold a hundred GB of cell offsets alone.
    class Slot {
    public:
        static constexpr std::size_t rowLimit = std::numeric_limits<std::uint32_t>::max();
        Slot() = default;  // left as it is: the slots are cleared where they are filled
        explicit Slot(std::uint32_t bits) : bits_(bits) {}
        bool empty() const { return bits_ == 0; }
        std::uint32_t bits() const { return bits_; }

    private:
        std::uint32_t bits_;
    };
    static_assert(std::is_trivially_default_constructible_v<Slot>);
    // An offset in keys_ holds any size: all keys together pass 4 GiB in a
    // large reference of long identifiers.
    using KeyOffset = std::size_t;
    static_assert(std::numeric_limits<KeyOffset>::max() >= std::numeric_limits<std::string::size_type>::max());

    const platform::IdentifierCollator& collator_;
    const platform::TextCodec& tableCodec_;
    std::uint64_t version_;
    bool folded_ = false;
    // Open addressing in parts of one size, chosen by a hash's top
    // `partBits_` bits; in its part a probe starts where the bits below those,
    // read as a fraction of one, fall, so that a part's size need not be a
    // power of two. Those are the hash's high bits, the tag its low ones: at
    // one and a half slots a row, they share a bit at most.
    std::unique_ptr<Slot[]> slots_;
    std::size_t slotCount_ = 0;
    unsigned partBits_ = 0;
    std::size_t partSize_ = 0;
    std::size_t partOf(Hash hash) const {
        return partBits_ == 0 ? 0 : static_cast<std::size_t>(hash >> (32 - partBits_));
    }
    std::size_t startInPart(Hash hash) const {
        const std::uint64_t fraction = static_cast<std::uint32_t>(hash << partBits_);
        // The size's two halves apart keep each product within 64 bits.
        return static_cast<std::size_t>(fraction * (partSize_ >> 32) + ((fraction * (partSize_ & 0xFFFF'FFFF)) >> 32));
    }
    // The slot where a probe for `hash` begins.
    std::size_t homeOf(Hash hash) const { return partOf(hash) * partSize_ + startInPart(hash); }
    // The tag: the hash's low bits, moved above the row's.
    unsigned rowBits_ = 0;
    std::uint32_t rowMask_ = 0;
    std::uint32_t tagOf(Hash hash) const { return static_cast<std::uint32_t>(std::uint64_t{hash} << rowBits_); }
    Slot slotFor(Hash hash, std::size_t row) const { return Slot(tagOf(hash) | static_cast<std::uint32_t>(row + 1)); }
    std::size_t rowOf(Slot slot) const { return std::size_t{slot.bits() & rowMask_} - 1; }
    // Sort keys only: all distinct keys one after another, each after its
    // length (seven bits a byte, the lowest first, the top bit set on all
    // but the last), and where each slot's key starts, eight bytes a slot.
    std::string keys_;
    std::vector<KeyOffset> keyOffsets_;
    std::string_view keyOfSlot(std::size_t slot) const;
    // First row of a key that later rows repeat -> every row with that key.
    std::unordered_map<std::size_t, std::vector<std::size_t>> shared_;
    // One bit a row, set for the rows that repeat a key; empty while none does.
    std::vector<std::uint64_t> repeats_;
    // Folded keys only: one bit a row, set for the rows outside printable
    // ASCII, which have no slot; empty while there is none. Their sort keys
    // one after another, each mapped to the first of those rows with it.
    std::vector<std::uint64_t> outside_;
    std::string outsideKeys_;
    std::unordered_map<std::string_view, std::size_t> outsideRows_;
    // Folded keys only: the same index by sort keys, made for the first
    // identifier looked up outside the folded range.
    mutable std::once_flag sortKeyedOnce_;
    mutable std::unique_ptr<IdentifierIndex> sortKeyed_;
    // The rows of identifiers that are not plain ASCII, by their bytes (the
    // first row of each); made for the first such identifier looked up from
    // a file in another encoding.
    mutable std::once_flag byBytesOnce_;
    mutable std::unordered_map<std::string_view, std::size_t> byBytes_;
};

}  // namespace torvel::data
