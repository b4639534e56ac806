// Suggestions for a translation from the rows already translated: rows with
// the same English text first, then rows whose English text is similar (by
// edit distance, at least 70 %). The index is built once per load over a
// copy of the English column, so it can be built on another thread while the
// window goes on editing the table; it never changes after that, and any
// number of threads may look it up at once. A lookup reads the translations
// from the live table, so it sees every edit made since the build; it must
// run where the table is changed (the window's thread).
//
// Candidates come from postings of character trigrams (hashed into buckets)
// of the distinct English texts, the rarest trigrams first; the best of them
// by shared trigrams are ranked by their real edit distance.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stop_token>
#include <optional>
#include <span>
#include <string>
#include <memory>
#include <string_view>
#include <vector>

namespace torvel::data {

class TranslationTable;

struct Suggestion {
    std::size_t row;  // the table row it comes from
    int similarity;   // per cent; 100 for the same English text
    std::string english;
    std::string translation;
};

class SuggestionIndex {
public:
    static constexpr std::size_t maximumSuggestions = 5;
    static constexpr int leastSimilarity = 70;
    // Texts longer than this (in bytes) are offered only the translations
    // of the same text: measuring how alike two texts are costs their
    // lengths multiplied, hours for two of a hundred megabytes.
    static constexpr std::size_t longestCompared = 8192;

    // The English texts of rows 0 to rowCount - 1 as they are now. Texts
    // still in the bytes English.txt was read into are not copied: the
    // snapshot holds those bytes instead.
    struct Snapshot {
        std::shared_ptr<const std::string> shared;
        std::vector<char> own;  // the other texts, one after another
        // Where each text lies, in eight bytes: its length in the low 24
        // bits, then whether it is in `own`, then its offset there. A text
        // too long or too far for that has all ones for its length and the
        // number of its place in `far` instead.
        std::vector<std::uint64_t> texts;
        struct Place {
            std::uint64_t at;  // offset * 2 + 1 when in `own`
            std::uint64_t length;
        };
        std::vector<Place> far;

        static Snapshot of(const TranslationTable& table);
        std::string_view text(std::size_t row) const;
        std::size_t rowCount() const { return texts.size(); }
        void add(std::string_view text, bool inOwn, std::size_t offset);
    };

    // Nothing indexed: every lookup gives nothing.
    SuggestionIndex() = default;
    // Empty when `stop` is requested before the build ends.
    static std::optional<SuggestionIndex> build(Snapshot snapshot, std::stop_token stop = {});

    // The number of rows indexed.
    std::size_t rowCount() const { return rowCount_; }
    // The bytes the index holds on the heap (by capacity), the texts' own
    // copies included but not the bytes shared with the table.
    std::size_t memoryUsed() const;

    // Up to five suggestions for the translation of table row `row` (from
    // 1), best first: translations of other rows with the same English text,
    // then of rows with a similar one; a translation is offered once, at
    // its best, and never the one the row has. Only rows with a non-empty
    // translation in `table` count.
    // The row's own English text must be the indexed one.
    std::vector<Suggestion> suggestionsFor(std::size_t row, const TranslationTable& table) const;

private:
    static constexpr std::uint32_t noText = static_cast<std::uint32_t>(-1);

    std::string_view distinct(std::uint32_t text) const { return snapshot_.text(text); }
    std::size_t textCount() const { return snapshot_.rowCount(); }
    std::uint32_t textOf(std::size_t row) const;
    // The rows of the text, in table order; `only` holds the one row where
    // nothing else does.
    std::span<const std::uint32_t> rowsOf(std::uint32_t text, std::uint32_t& only) const;
    std::uint32_t firstRowOf(std::uint32_t text) const;
    std::uint64_t postingOffset(std::uint32_t bucket) const;
    std::vector<std::uint32_t> bucketsOf(std::string_view text) const;
    bool indexTexts(std::stop_token stop);
    void groupRows();
    bool indexTrigrams(std::stop_token stop);
    struct BucketFill;
    void layOutBuckets(std::vector<BucketFill>& fills);
    std::vector<std::uint32_t> similarTexts(std::uint32_t text, std::size_t row, const TranslationTable& table) const;
    // Adds the translations of the text's rows but `row` to `out`.
    void addTranslations(std::uint32_t text, int similarity, std::size_t row, const TranslationTable& table,
                         std::vector<Suggestion>& out) const;
    bool hasTranslation(std::uint32_t text, std::size_t row, const TranslationTable& table) const;

    // The distinct English texts, numbered in the order they first occur
    // (the snapshot's texts, once built, are these).
    Snapshot snapshot_;
    std::size_t rowCount_ = 0;
    // When every row but row 0 has a text of its own, row r has text r - 1
    // and the three maps below stay empty.
    bool oneRowPerText_ = false;
    // The distinct text of each row; noText for row 0 and empty texts.
    std::vector<std::uint32_t> rowText_;
    // The rows of each distinct text, in table order.
    std::vector<std::uint32_t> rowsStart_;
    std::vector<std::uint32_t> rows_;
    // The distinct texts with a trigram in each bucket: a bucket that has
    // any holds their number, then the first text and the rises from each
    // to the next (ascending, a text may repeat), all as variable-length
    // numbers (seven bits a byte, the last byte's top bit clear). Where a
    // bucket begins is kept in 32 bits; the buckets from which it lies
    // 4 GiB further on are listed in `postingWraps_`, once per 4 GiB.
    unsigned bucketBits_ = 0;
    std::vector<std::uint32_t> postingStart_;
    std::vector<std::uint32_t> postingWraps_;
    std::vector<unsigned char> postings_;
};

}  // namespace torvel::data
