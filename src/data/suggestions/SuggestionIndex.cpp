#include "data/suggestions/SuggestionIndex.h"

#include "data/suggestions/Similarity.h"
#include "data/table/TranslationTable.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <utility>

namespace torvel::data {

namespace {

// How many postings a lookup reads at most, the rarest trigrams' first: the
// trigrams every text has (" the") would cost a full scan and tell nothing.
constexpr std::size_t postingBudget = 4'000'000;
// How many candidates, best by shared trigrams, have their distance measured.
constexpr std::size_t measuredCandidates = 64;
// A text's place in the snapshot: the length in the low bits, and above it
// where the text starts, or the number of its place in `far`.
constexpr unsigned lengthBits = 24;
constexpr std::uint64_t farLength = (std::uint64_t{1} << lengthBits) - 1;
constexpr std::uint64_t firstFarPlace = std::uint64_t{1} << (64 - lengthBits);

constexpr unsigned char textStart = 0x02;
constexpr unsigned char textEnd = 0x03;

std::uint32_t trigramHash(unsigned char a, unsigned char b, unsigned char c, unsigned bits) {
    const std::uint32_t key = (std::uint32_t{a} << 16) | (std::uint32_t{b} << 8) | c;
    return (key * 2654435761u) >> (32 - bits);
}

bool lengthsAllowSimilarity(std::size_t a, std::size_t b) {
    const std::size_t longer = std::max(a, b);
    const std::size_t difference = longer - std::min(a, b);
    return difference * 100 <= longer * static_cast<std::size_t>(100 - SuggestionIndex::leastSimilarity);
}

// The trigrams of the text framed by a start and an end mark, so that a
// text of one or two bytes has some and the ends of a text count; every
// `step`-th one from the first. A text is indexed by every third trigram
// (its grams without overlap) and looked up by all of its own: a similar
// text still shares most of them, at a third of the postings to write and
// to read.
template <typename Visit>
void forEachTrigram(std::string_view text, std::size_t step, unsigned bits, Visit visit) {
    auto byte = [text](std::size_t i) {  // i from 0, the start mark
        if (i == 0) return textStart;
        return i <= text.size() ? static_cast<unsigned char>(text[i - 1]) : textEnd;
    };
    for (std::size_t i = 0; i < text.size(); i += step) visit(trigramHash(byte(i), byte(i + 1), byte(i + 2), bits));
}

// Numbers of seven bits a byte, the lowest first; the top bit of each byte
// but the last is set.
std::size_t numberSize(std::uint64_t n) {
    std::size_t size = 1;
    for (; n >= 0x80; n >>= 7) ++size;
    return size;
}

unsigned char* writeNumber(unsigned char* at, std::uint64_t n) {
    for (; n >= 0x80; n >>= 7) *at++ = static_cast<unsigned char>(n | 0x80);
    *at++ = static_cast<unsigned char>(n);
    return at;
}

std::uint64_t readNumber(const unsigned char*& at) {
    std::uint64_t value = *at++;
    if (value < 0x80) return value;
    value &= 0x7F;
    for (unsigned shift = 7;; shift += 7) {
        const unsigned char byte = *at++;
        value |= std::uint64_t{byte & 0x7Fu} << shift;
        if (byte < 0x80) return value;
    }
}

}  // namespace

void SuggestionIndex::Snapshot::add(std::string_view text, bool inOwn, std::size_t offset) {
    const std::uint64_t at = std::uint64_t{offset} << 1 | (inOwn ? 1 : 0);
    if (text.size() < farLength && at < firstFarPlace) {
        texts.push_back(at << lengthBits | text.size());
        return;
    }
    texts.push_back(std::uint64_t{far.size()} << lengthBits | farLength);
    far.push_back({at, text.size()});
}

std::string_view SuggestionIndex::Snapshot::text(std::size_t row) const {
    const std::uint64_t packed = texts[row];
    std::uint64_t length = packed & farLength;
    std::uint64_t at = packed >> lengthBits;
    if (length == 0) return {};
    if (length == farLength) {
        length = far[at].length;
        at = far[at].at;
    }
    const char* bytes = (at & 1) != 0 ? own.data() : shared->data();
    return {bytes + (at >> 1), length};
}

namespace {

// Calls visit(bucket, text) for each trigram every text is indexed by, in
// text order; false when stopped. The buckets of a text some texts ahead
// are passed to fetch(bucket) first, so that what is kept of them can be
// brought into the cache meanwhile: the buckets come in no order, and the
// cache misses are what the passes cost.
template <typename Fetch, typename Visit>
bool forEachPosting(const SuggestionIndex::Snapshot& texts, unsigned bits, const std::stop_token& stop, Fetch fetch,
                    Visit visit) {
    constexpr std::size_t step = 3;
    constexpr std::size_t lookahead = 2;
    const std::size_t count = texts.rowCount();
    for (std::size_t text = 0; text < count; ++text) {
        if (text % 65536 == 0 && stop.stop_requested()) return false;
        if (text + lookahead < count) forEachTrigram(texts.text(text + lookahead), step, bits, fetch);
        forEachTrigram(texts.text(text), step, bits,
                       [&](std::uint32_t bucket) { visit(bucket, static_cast<std::uint32_t>(text)); });
    }
    return true;
}

}  // namespace

SuggestionIndex::Snapshot SuggestionIndex::Snapshot::of(const TranslationTable& table) {
    Snapshot snapshot;
    snapshot.shared = table.sharedBytes(EnglishColumn);
    const std::size_t rows = table.rowCount();
    // A row without an identifier is no entry (a blank or comment line of
    // English.txt): it neither gets nor gives suggestions.
    auto english = [&table](std::size_t row) {
        return table.cell(IdentColumn, row).empty() ? std::string_view() : table.cell(EnglishColumn, row);
    };
    auto inShared = [&snapshot](std::string_view text) {
        return snapshot.shared && liesWithin(text, *snapshot.shared);
    };
    // Room for the copies first, so that `own` is never copied as it grows.
    std::size_t copied = 0;
    for (std::size_t row = 0; row < rows; ++row)
        if (const std::string_view text = english(row); !inShared(text)) copied += text.size();
    snapshot.own.reserve(copied);
    snapshot.texts.reserve(rows);
    for (std::size_t row = 0; row < rows; ++row) {
        const std::string_view text = english(row);
        if (text.empty()) {
            snapshot.add({}, false, 0);
        } else if (inShared(text)) {
            snapshot.add(text, false, static_cast<std::size_t>(text.data() - snapshot.shared->data()));
        } else {
            snapshot.add(text, true, snapshot.own.size());
            snapshot.own.insert(snapshot.own.end(), text.begin(), text.end());
        }
    }
    return snapshot;
}

std::optional<SuggestionIndex> SuggestionIndex::build(Snapshot snapshot, std::stop_token stop) {
    SuggestionIndex index;
    index.snapshot_ = std::move(snapshot);
    if (!index.indexTexts(stop) || !index.indexTrigrams(stop)) return std::nullopt;
    return index;
}

std::size_t SuggestionIndex::memoryUsed() const {
    auto bytes = [](const auto& vector) { return vector.capacity() * sizeof(vector[0]); };
    return bytes(snapshot_.own) + bytes(snapshot_.texts) + bytes(snapshot_.far) + bytes(rowText_) +
           bytes(rowsStart_) + bytes(rows_) + bytes(postingStart_) + bytes(postingWraps_) + bytes(postings_);
}

std::uint32_t SuggestionIndex::textOf(std::size_t row) const {
    if (row >= rowCount_) return noText;
    if (oneRowPerText_) return row == headerRow ? noText : static_cast<std::uint32_t>(row - firstEntryRow);
    return rowText_[row];
}

std::span<const std::uint32_t> SuggestionIndex::rowsOf(std::uint32_t text, std::uint32_t& only) const {
    if (!oneRowPerText_) return {rows_.data() + rowsStart_[text], rows_.data() + rowsStart_[text + 1]};
    only = text + 1;
    return {&only, 1};
}

std::uint32_t SuggestionIndex::firstRowOf(std::uint32_t text) const {
    return oneRowPerText_ ? text + 1 : rows_[rowsStart_[text]];
}

std::uint64_t SuggestionIndex::postingOffset(std::uint32_t bucket) const {
    if (postingWraps_.empty()) return postingStart_[bucket];
    const auto wraps = std::upper_bound(postingWraps_.begin(), postingWraps_.end(), bucket) - postingWraps_.begin();
    return std::uint64_t(wraps) << 32 | postingStart_[bucket];
}

// Rows with one English text share one distinct text, found through an
// open-addressing table of the rows where each first occurs (a node per row
// would cost more than the load). The distinct texts then take the place of
// the rows' texts in the snapshot.
bool SuggestionIndex::indexTexts(std::stop_token stop) {
    Snapshot& snapshot = snapshot_;
    const std::size_t rows = snapshot.rowCount();
    rowCount_ = rows;
    rowText_.assign(rows, noText);
    std::uint32_t texts = 0;
    {
        const std::size_t slotCount = std::bit_ceil(std::max<std::size_t>(16, rows * 2));
        // A slot holds the upper half of the text's hash beside its first
        // row, so that texts are compared only when their hashes agree.
        constexpr std::uint64_t emptySlot = ~std::uint64_t{0};
        std::vector<std::uint64_t> slots(slotCount, emptySlot);
        // The hashes first, so that the slot of a row some rows ahead can be
        // fetched into the cache while this one is placed: the probes, one
        // cache miss each, are what the pass costs.
        std::vector<std::uint64_t> hashes(rows);
        const std::hash<std::string_view> hash;
        for (std::size_t row = firstEntryRow; row < rows; ++row) hashes[row] = hash(snapshot.text(row));
        constexpr std::size_t lookahead = 16;
        for (std::size_t row = firstEntryRow; row < rows; ++row) {
            if (row % 65536 == 0 && stop.stop_requested()) return false;
            if (row + lookahead < rows) __builtin_prefetch(&slots[hashes[row + lookahead] & (slotCount - 1)]);
            const std::string_view text = snapshot.text(row);
            if (text.empty()) continue;
            const std::uint64_t hashed = hashes[row];
            const std::uint64_t tag = hashed & 0xFFFF'FFFF'0000'0000u;
            std::size_t slot = hashed & (slotCount - 1);
            for (; slots[slot] != emptySlot; slot = (slot + 1) & (slotCount - 1)) {
                const auto first = static_cast<std::uint32_t>(slots[slot]);
                if ((slots[slot] & 0xFFFF'FFFF'0000'0000u) == tag && snapshot.text(first) == text) break;
            }
            if (slots[slot] == emptySlot) {
                slots[slot] = tag | row;
                rowText_[row] = texts++;
            } else {
                rowText_[row] = rowText_[static_cast<std::uint32_t>(slots[slot])];
            }
        }
    }
    // Text t first occurs in a row after row t, so moving each down to its
    // number overwrites only rows already passed.
    std::uint32_t next = 0;
    for (std::size_t row = 0; row < rows; ++row)
        if (rowText_[row] == next) snapshot.texts[next++] = snapshot.texts[row];
    snapshot.texts.resize(texts);
    oneRowPerText_ = rows > 0 && texts == rows - 1;
    if (oneRowPerText_) {
        std::vector<std::uint32_t>().swap(rowText_);
    } else {
        snapshot.texts.shrink_to_fit();
        groupRows();
    }
    return !stop.stop_requested();
}

// The rows of each text, grouped, in table order.
void SuggestionIndex::groupRows() {
    rowsStart_.assign(textCount() + 1, 0);
    for (std::uint32_t text : rowText_)
        if (text != noText) ++rowsStart_[text + 1];
    for (std::size_t i = 1; i < rowsStart_.size(); ++i) rowsStart_[i] += rowsStart_[i - 1];
    rows_.resize(rowsStart_.back());
    std::vector<std::uint32_t> next(rowsStart_.begin(), rowsStart_.end() - 1);
    for (std::size_t row = 0; row < rowText_.size(); ++row)
        if (rowText_[row] != noText) rows_[next[rowText_[row]]++] = static_cast<std::uint32_t>(row);
}

std::vector<std::uint32_t> SuggestionIndex::bucketsOf(std::string_view text) const {
    std::vector<std::uint32_t> buckets;
    buckets.reserve(text.size());
    forEachTrigram(text, 1, bucketBits_, [&buckets](std::uint32_t bucket) { buckets.push_back(bucket); });
    std::sort(buckets.begin(), buckets.end());
    buckets.erase(std::unique(buckets.begin(), buckets.end()), buckets.end());
    return buckets;
}

// Two passes over the texts, one to count the postings of each bucket and
// the bytes they take, one to write them. What each pass keeps of a bucket
// lies together, as the buckets come in no order: a cache miss a posting.
// Both passes run on one core: splitting the buckets among the cores would
// have each read every text, and splitting the texts would need what each
// core's first and last posting in every bucket is to join the rises.
struct SuggestionIndex::BucketFill {
    std::uint64_t bytes = 0;  // the bytes of the rises, then where to write the next
    std::uint32_t count = 0;
    std::uint32_t last = 0;   // the text of the last posting
};

bool SuggestionIndex::indexTrigrams(std::stop_token stop) {
    bucketBits_ = std::clamp(static_cast<unsigned>(std::bit_width(textCount())), 10u, 22u);
    std::vector<BucketFill> fills(std::size_t{1} << bucketBits_);
    auto fetch = [&fills](std::uint32_t bucket) { __builtin_prefetch(&fills[bucket], 1); };
    if (!forEachPosting(snapshot_, bucketBits_, stop, fetch, [&fills](std::uint32_t bucket, std::uint32_t text) {
            BucketFill& fill = fills[bucket];
            fill.bytes += numberSize(text - std::exchange(fill.last, text));
            ++fill.count;
        }))
        return false;
    layOutBuckets(fills);
    return forEachPosting(snapshot_, bucketBits_, stop, fetch, [&](std::uint32_t bucket, std::uint32_t text) {
        BucketFill& fill = fills[bucket];
        unsigned char* end = writeNumber(postings_.data() + fill.bytes, text - std::exchange(fill.last, text));
        fill.bytes = static_cast<std::uint64_t>(end - postings_.data());
    });
}

// Where each bucket begins, with its count written there; each fill is left
// where its rises begin.
void SuggestionIndex::layOutBuckets(std::vector<BucketFill>& fills) {
    const std::size_t buckets = fills.size();
    postingStart_.resize(buckets + 1);
    std::uint64_t total = 0;
    for (std::size_t bucket = 0; bucket <= buckets; ++bucket) {
        postingStart_[bucket] = static_cast<std::uint32_t>(total);
        while ((total >> 32) > postingWraps_.size()) postingWraps_.push_back(static_cast<std::uint32_t>(bucket));
        if (bucket == buckets) break;
        BucketFill& fill = fills[bucket];
        const std::uint64_t size = fill.count == 0 ? 0 : numberSize(fill.count) + fill.bytes;
        fill.bytes = std::exchange(total, total + size);
    }
    postings_.resize(total);
    for (BucketFill& fill : fills) {
        if (fill.count != 0)
            fill.bytes = static_cast<std::uint64_t>(writeNumber(postings_.data() + fill.bytes, fill.count) -
                                                    postings_.data());
        fill.last = 0;
    }
}

// The texts with a translation (in a row other than `row`) that share most
// trigrams with `text`, among those whose length leaves room for the least
// similarity; most shared first, no more than are measured.
std::vector<std::uint32_t> SuggestionIndex::similarTexts(std::uint32_t text, std::size_t row,
                                                         const TranslationTable& table) const {
    struct Bucket {
        std::uint64_t count;
        const unsigned char* postings;
    };
    std::vector<Bucket> query;
    for (std::uint32_t bucket : bucketsOf(distinct(text))) {
        const unsigned char* at = postings_.data() + postingOffset(bucket);
        const bool empty = postingOffset(bucket + 1) == postingOffset(bucket);
        query.push_back({empty ? 0 : readNumber(at), at});
    }
    std::sort(query.begin(), query.end(), [](const Bucket& a, const Bucket& b) { return a.count < b.count; });
    std::vector<std::uint16_t> shared(textCount(), 0);
    std::vector<std::uint32_t> touched;
    std::size_t scanned = 0;
    for (const Bucket& bucket : query) {
        if (scanned != 0 && scanned + bucket.count > postingBudget) break;
        scanned += bucket.count;
        const unsigned char* at = bucket.postings;
        std::uint32_t other = 0;
        for (std::uint64_t i = 0; i < bucket.count; ++i) {
            other += static_cast<std::uint32_t>(readNumber(at));
            std::uint16_t& count = shared[other];
            if (count == 0) touched.push_back(other);
            if (count != UINT16_MAX) ++count;
        }
    }
    const std::size_t length = distinct(text).size();
    std::erase_if(touched, [&](std::uint32_t other) {
        return other == text || !lengthsAllowSimilarity(length, distinct(other).size()) ||
               !hasTranslation(other, row, table);
    });
    const auto best = touched.begin() + static_cast<std::ptrdiff_t>(std::min(touched.size(), measuredCandidates));
    std::partial_sort(touched.begin(), best, touched.end(), [&](std::uint32_t a, std::uint32_t b) {
        return shared[a] != shared[b] ? shared[a] > shared[b] : a < b;
    });
    touched.erase(best, touched.end());
    return touched;
}

bool SuggestionIndex::hasTranslation(std::uint32_t text, std::size_t row, const TranslationTable& table) const {
    std::uint32_t only = 0;
    for (std::uint32_t other : rowsOf(text, only))
        if (other != row && !table.cell(TranslationColumn, other).empty()) return true;
    return false;
}

void SuggestionIndex::addTranslations(std::uint32_t text, int similarity, std::size_t row,
                                      const TranslationTable& table, std::vector<Suggestion>& out) const {
    const std::string_view current = table.cell(TranslationColumn, row);
    std::uint32_t only = 0;
    for (std::uint32_t other : rowsOf(text, only)) {
        if (out.size() == maximumSuggestions) break;
        const std::string_view translation = table.cell(TranslationColumn, other);
        if (other == row || translation.empty() || translation == current) continue;
        const bool known = std::any_of(out.begin(), out.end(),
                                       [&](const Suggestion& s) { return s.translation == translation; });
        if (!known) out.push_back({other, similarity, std::string(distinct(text)), std::string(translation)});
    }
}

std::vector<Suggestion> SuggestionIndex::suggestionsFor(std::size_t row, const TranslationTable& table) const {
    std::vector<Suggestion> suggestions;
    const std::uint32_t text = textOf(row);
    if (text == noText) return suggestions;
    addTranslations(text, 100, row, table, suggestions);
    if (suggestions.size() == maximumSuggestions || distinct(text).size() > longestCompared) return suggestions;

    struct Ranked {
        std::uint32_t text;
        int similarity;
    };
    std::vector<Ranked> ranked;
    for (std::uint32_t other : similarTexts(text, row, table)) {
        const int similarity = similarityPercent(distinct(text), distinct(other), leastSimilarity);
        if (similarity >= leastSimilarity) ranked.push_back({other, similarity});
    }
    // Best first; among equals, the text met first in the table.
    std::stable_sort(ranked.begin(), ranked.end(), [this](const Ranked& a, const Ranked& b) {
        if (a.similarity != b.similarity) return a.similarity > b.similarity;
        return firstRowOf(a.text) < firstRowOf(b.text);
    });
    for (const Ranked& candidate : ranked) {
        if (suggestions.size() == maximumSuggestions) break;
        addTranslations(candidate.text, candidate.similarity, row, table, suggestions);
    }
    return suggestions;
}

}  // namespace torvel::data
