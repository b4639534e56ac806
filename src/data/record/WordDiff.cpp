#include "data/record/WordDiff.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

namespace torvel::data {
namespace {

using Index = std::ptrdiff_t;

// The most 64-bit words the rows of bits may take (16 MB): what differs
// between texts of some 8,000 words each. Beyond, Myers' search.
constexpr Index bitsBudget = Index{1} << 21;

// The most steps of Myers' search, roughly: (words of both texts) x
// (deletions and insertions). Only texts far beyond the rows of bits' reach
// come near it.
constexpr Index searchBudget = Index{1} << 26;

// git's default word rule, [^[:space:]]+, in the C locale: only ASCII
// whitespace separates, so a byte of a multi-byte character (or 0xA0, the
// no-break space of the Windows code pages) is always part of a word.
bool isAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A word or a run of whitespace: the bytes [begin, end) of its text. Words
// and runs alternate.
struct Token {
    std::size_t begin;
    std::size_t end;
    bool isWord;
};

std::vector<Token> tokensOf(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const bool space = isAsciiSpace(text[begin]);
        std::size_t end = begin + 1;
        while (end < text.size() && isAsciiSpace(text[end]) == space) ++end;
        tokens.push_back({begin, end, !space});
        begin = end;
    }
    return tokens;
}

// One text cut into tokens.
struct Tokenized {
    std::string_view text;
    std::vector<Token> tokens;

    std::string_view tokenText(std::size_t i) const {
        return text.substr(tokens[i].begin, tokens[i].end - tokens[i].begin);
    }
    // The text of the tokens [first, last).
    std::string_view span(std::size_t first, std::size_t last) const {
        if (first >= last) return {};
        return text.substr(tokens[first].begin, tokens[last - 1].end - tokens[first].begin);
    }
};

// A word of `before` and the word of `after` it stays as: their token indices.
using TokenPair = std::pair<std::size_t, std::size_t>;

// The words of a text as numbers, equal words equal numbers, so that the
// search compares numbers rather than bytes.
struct Words {
    std::vector<std::uint32_t> ids;
    std::vector<std::size_t> tokens;  // the token of each word
};

// A longest common subsequence of two sequences of numbers. Once the ends
// they share are set aside, what differs is compared in rows of bits, a
// time and space of (length x length / 64) whatever the texts hold: two
// texts of 4,000 characters (2,000 words each at most) take about a
// millisecond and 1 MB. Longer ones go to Myers' O(ND) difference algorithm in linear
// space ("An O(ND) Difference Algorithm and Its Variations", 1986), fast
// when few words changed: it searches from both ends for the middle of a
// shortest edit script and halves the problem there.
class CommonSubsequence {
public:
    CommonSubsequence(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                      std::uint32_t distinctWords)
        : a_(a), b_(b), maskOf_(distinctWords, noMask) {}

    // The pairs (i, j) of a longest common subsequence (a[i] == b[j]), in
    // order; none when turning `a` into `b` takes more than `maxEdits`
    // deletions and insertions.
    std::optional<std::vector<std::pair<Index, Index>>> find(Index maxEdits) {
        pairs_.clear();
        if (!compare(0, size(a_), 0, size(b_), maxEdits)) return std::nullopt;
        return std::move(pairs_);
    }

private:
    static constexpr std::uint32_t noMask = ~std::uint32_t{0};

    enum class Outcome { Split, NothingInCommon, TooManyEdits };
    struct Middle {
        Outcome outcome;
        Index x = 0;  // a point a shortest edit script passes through
        Index y = 0;
    };

    static Index size(const std::vector<std::uint32_t>& v) { return static_cast<Index>(v.size()); }
    bool same(Index i, Index j) const {
        return a_[static_cast<std::size_t>(i)] == b_[static_cast<std::size_t>(j)];
    }

    // Appends the pairs of a[a0, a1) and b[b0, b1); false, with nothing
    // certain appended, when more than `maxEdits` edits are needed.
    bool compare(Index a0, Index a1, Index b0, Index b1, Index maxEdits) {
        while (a0 < a1 && b0 < b1 && same(a0, b0)) pairs_.emplace_back(a0++, b0++);
        Index common = 0;
        while (a1 > a0 && b1 > b0 && same(a1 - 1, b1 - 1)) --a1, --b1, ++common;
        if (a0 < a1 && b0 < b1 && fitsInBits(a1 - a0, b1 - b0)) {
            if (!compareByBits(a0, a1 - a0, b0, b1 - b0, maxEdits)) return false;
        } else if (a0 < a1 && b0 < b1) {
            // Within the budget, texts that differ in many places are replaced
            // whole rather than waited for. The halves below never reach it:
            // they are shorter and need fewer edits.
            const Index limit = std::min(maxEdits, searchBudget / (a1 - a0 + b1 - b0));
            const Middle middle = findMiddle(a0, a1 - a0, b0, b1 - b0, limit);
            if (middle.outcome == Outcome::TooManyEdits) return false;
            if (middle.outcome == Outcome::Split) {
                // The halves of a shortest script never take more than the whole.
                const Index any = a1 - a0 + b1 - b0;
                (void)compare(a0, a0 + middle.x, b0, b0 + middle.y, any);
                (void)compare(a0 + middle.x, a1, b0 + middle.y, b1, any);
            }
        } else if ((a1 - a0) + (b1 - b0) > maxEdits) {
            return false;
        }
        for (Index i = 0; i < common; ++i) pairs_.emplace_back(a1 + i, b1 + i);
        return true;
    }

    static bool fitsInBits(Index n, Index m) { return (n + 1 + m) * ((m + 63) / 64) <= bitsBudget; }

    // The longest common subsequence by rows of bits (Allison and Dix 1986;
    // Hyyrö 2004), 64 words of b a step: bit j of row i is clear when a[..i)
    // and b[..j + 1) have one word more in common than a[..i) and b[..j).
    // All rows are kept for the walk back. Appends the pairs of a[a0, a0 + n)
    // and b[b0, b0 + m); false, appending nothing, when more than `maxEdits`
    // edits are needed.
    bool compareByBits(Index a0, Index n, Index b0, Index m, Index maxEdits) {
        const auto width = static_cast<std::size_t>((m + 63) / 64);
        // Where each word of b stands, as a row of bits of its own.
        std::vector<std::uint64_t> masks;
        std::vector<std::uint32_t> used;
        for (Index j = 0; j < m; ++j) {
            const std::uint32_t word = b_[static_cast<std::size_t>(b0 + j)];
            if (maskOf_[word] == noMask) {
                maskOf_[word] = static_cast<std::uint32_t>(used.size());
                used.push_back(word);
                masks.resize(masks.size() + width, 0);
            }
            masks[maskOf_[word] * width + static_cast<std::size_t>(j / 64)] |= std::uint64_t{1} << (j % 64);
        }
        std::vector<std::uint64_t> rows((static_cast<std::size_t>(n) + 1) * width, ~std::uint64_t{0});
        for (Index i = 0; i < n; ++i) {
            const std::uint64_t* above = rows.data() + static_cast<std::size_t>(i) * width;
            std::uint64_t* row = rows.data() + static_cast<std::size_t>(i + 1) * width;
            const std::uint32_t mask = maskOf_[a_[static_cast<std::size_t>(a0 + i)]];
            if (mask == noMask) {
                std::copy(above, above + width, row);
                continue;
            }
            const std::uint64_t* match = masks.data() + mask * width;
            std::uint64_t carry = 0;
            for (std::size_t w = 0; w < width; ++w) {
                const std::uint64_t v = above[w];
                const std::uint64_t u = v & match[w];
                std::uint64_t sum = v + u;
                const std::uint64_t overflow = sum < v ? 1 : 0;
                sum += carry;
                carry = overflow | (sum < carry ? 1 : 0);
                row[w] = sum | (v & ~match[w]);
            }
        }
        for (std::uint32_t word : used) maskOf_[word] = noMask;

        auto rowAt = [&rows, width](Index i) { return rows.data() + static_cast<std::size_t>(i) * width; };
        // The words a[..i) and b[..j) have in common: the clear bits below j.
        auto common = [width](const std::uint64_t* row, Index j) {
            const auto whole = static_cast<std::size_t>(j / 64);
            Index count = 0;
            for (std::size_t w = 0; w < whole; ++w) count += std::popcount(~row[w]);
            if (j % 64 != 0) count += std::popcount(~row[whole] & ((std::uint64_t{1} << (j % 64)) - 1));
            return count;
        };
        auto isSet = [](const std::uint64_t* row, Index j) { return ((row[j / 64] >> (j % 64)) & 1) != 0; };
        if (n + m - 2 * common(rowAt(n), m) > maxEdits) return false;

        // Back from the end: a word of a the rest can do without is deleted;
        // otherwise it stays as the last word of b that keeps the count.
        const std::size_t first = pairs_.size();
        Index i = n;
        Index j = m;
        while (i > 0 && j > 0) {
            if (common(rowAt(i - 1), j) == common(rowAt(i), j)) {
                --i;
                continue;
            }
            while (isSet(rowAt(i), j - 1)) --j;
            pairs_.emplace_back(a0 + i - 1, b0 + j - 1);
            --i;
            --j;
        }
        std::reverse(pairs_.begin() + static_cast<std::ptrdiff_t>(first), pairs_.end());
        return true;
    }

    // The middle of a shortest edit script of a[a0, a0 + n) into b[b0, b0 + m),
    // both not empty and differing at both ends.
    Middle findMiddle(Index a0, Index n, Index b0, Index m, Index maxEdits) {
        const Index delta = n - m;
        // With an odd difference of lengths the paths from the two ends meet
        // while the forward one moves, otherwise while the backward one does.
        const bool meetGoingForward = delta % 2 != 0;
        const Index maxD = (n + m + 1) / 2;
        const Index offset = maxD + 1;
        forward_.assign(static_cast<std::size_t>(2 * maxD + 3), -1);
        backward_.assign(static_cast<std::size_t>(2 * maxD + 3), -1);
        // Indexed by diagonal k = x - y: the furthest x reached on it, counted
        // from the start (forward) or from the end (backward).
        Index* const fwd = forward_.data() + offset;
        Index* const bwd = backward_.data() + offset;
        fwd[1] = 0;
        bwd[1] = 0;
        // Diagonals that ran off the grid are not searched again.
        Index fwdStart = 0, fwdEnd = 0, bwdStart = 0, bwdEnd = 0;
        for (Index d = 0; d < maxD; ++d) {
            for (Index k = -d + fwdStart; k <= d - fwdEnd; k += 2) {
                Index x = (k == -d || (k != d && fwd[k - 1] < fwd[k + 1])) ? fwd[k + 1] : fwd[k - 1] + 1;
                Index y = x - k;
                while (x < n && y < m && same(a0 + x, b0 + y)) ++x, ++y;
                fwd[k] = x;
                if (x > n) {
                    fwdEnd += 2;
                } else if (y > m) {
                    fwdStart += 2;
                } else if (meetGoingForward) {
                    const Index other = delta - k;
                    if (other >= -offset && other <= offset && bwd[other] != -1 && x >= n - bwd[other])
                        return {Outcome::Split, x, y};
                }
            }
            // Not met after d steps forward and d - 1 back: at least 2d edits.
            if (2 * d > maxEdits) return {Outcome::TooManyEdits};
            for (Index k = -d + bwdStart; k <= d - bwdEnd; k += 2) {
                Index x = (k == -d || (k != d && bwd[k - 1] < bwd[k + 1])) ? bwd[k + 1] : bwd[k - 1] + 1;
                Index y = x - k;
                while (x < n && y < m && same(a0 + n - x - 1, b0 + m - y - 1)) ++x, ++y;
                bwd[k] = x;
                if (x > n) {
                    bwdEnd += 2;
                } else if (y > m) {
                    bwdStart += 2;
                } else if (!meetGoingForward) {
                    const Index other = delta - k;
                    if (other >= -offset && other <= offset && fwd[other] != -1 && fwd[other] >= n - x)
                        return {Outcome::Split, fwd[other], fwd[other] - other};
                }
            }
            // Not met after d steps from each end: at least 2d + 1.
            if (2 * d + 1 > maxEdits) return {Outcome::TooManyEdits};
        }
        // Only sequences with nothing in common need every element edited.
        return {n + m > maxEdits ? Outcome::TooManyEdits : Outcome::NothingInCommon};
    }

    const std::vector<std::uint32_t>& a_;
    const std::vector<std::uint32_t>& b_;
    std::vector<std::pair<Index, Index>> pairs_;
    std::vector<std::uint32_t> maskOf_;  // by word: its row in the masks, or noMask
    std::vector<Index> forward_;
    std::vector<Index> backward_;
};

// The words of both texts, numbered alike.
std::pair<Words, Words> internedWords(const Tokenized& before, const Tokenized& after) {
    std::unordered_map<std::string_view, std::uint32_t> numbers;
    numbers.reserve(before.tokens.size() + after.tokens.size());
    auto words = [&numbers](const Tokenized& t) {
        Words w;
        for (std::size_t i = 0; i < t.tokens.size(); ++i) {
            if (!t.tokens[i].isWord) continue;
            const auto next = static_cast<std::uint32_t>(numbers.size());
            w.ids.push_back(numbers.try_emplace(t.tokenText(i), next).first->second);
            w.tokens.push_back(i);
        }
        return w;
    };
    Words b = words(before);
    Words a = words(after);
    return {std::move(b), std::move(a)};
}

// The words that stay unchanged, as token pairs in order; none when fewer
// than half the words of the text with more words would stay.
std::optional<std::vector<TokenPair>> unchangedWords(const Words& before, const Words& after) {
    const std::size_t longer = std::max(before.ids.size(), after.ids.size());
    const std::size_t shorter = std::min(before.ids.size(), after.ids.size());
    const std::uint32_t distinct =
        1 + std::max(before.ids.empty() ? 0 : *std::max_element(before.ids.begin(), before.ids.end()),
                     after.ids.empty() ? 0 : *std::max_element(after.ids.begin(), after.ids.end()));
    std::vector<std::size_t> inBefore(distinct), inAfter(distinct);
    for (std::uint32_t id : before.ids) ++inBefore[id];
    for (std::uint32_t id : after.ids) ++inAfter[id];
    // Each word stays at most as often as the text with fewer of it holds it:
    // wholly different texts end here, without a search.
    std::size_t atMost = 0;
    for (std::uint32_t id = 0; id < distinct; ++id) atMost += std::min(inBefore[id], inAfter[id]);
    if (2 * atMost < longer) return std::nullopt;

    // A word only one text holds is deleted or inserted whatever the script:
    // searching without such words is shorter and finds the same.
    auto kept = [](const Words& words, const std::vector<std::size_t>& inOther, std::vector<std::uint32_t>& ids,
                   std::vector<std::size_t>& tokens) {
        for (std::size_t i = 0; i < words.ids.size(); ++i) {
            if (inOther[words.ids[i]] == 0) continue;
            ids.push_back(words.ids[i]);
            tokens.push_back(words.tokens[i]);
        }
    };
    std::vector<std::uint32_t> a, b;
    std::vector<std::size_t> aTokens, bTokens;
    kept(before, inAfter, a, aTokens);
    kept(after, inBefore, b, bTokens);
    const auto left = static_cast<Index>(a.size() + b.size());
    const auto leftOut = static_cast<Index>(before.ids.size() + after.ids.size()) - left;
    // Half the longer text's words stay exactly when the edits (before's words
    // + after's - twice those that stay) are no more than the shorter's words.
    const Index maxEdits = static_cast<Index>(shorter) - leftOut;
    if (maxEdits < 0) return std::nullopt;

    CommonSubsequence search(a, b, distinct);
    const std::optional<std::vector<std::pair<Index, Index>>> pairs = search.find(maxEdits);
    if (!pairs) return std::nullopt;
    std::vector<TokenPair> tokens;
    tokens.reserve(pairs->size());
    for (const auto& [i, j] : *pairs)
        tokens.emplace_back(aTokens[static_cast<std::size_t>(i)], bTokens[static_cast<std::size_t>(j)]);
    return tokens;
}

// Builds the pieces, merging neighbours of one kind and leaving out empty ones.
class Pieces {
public:
    void add(DiffPiece::Kind kind, std::string_view text) {
        if (text.empty()) return;
        if (!pieces_.empty() && pieces_.back().kind == kind) pieces_.back().text += text;
        else pieces_.push_back({kind, std::string(text)});
    }
    std::vector<DiffPiece> take() { return std::move(pieces_); }

private:
    std::vector<DiffPiece> pieces_;
};

// The pieces around the unchanged words. Between two of them, the tokens both
// texts begin or end with (the space after a word, mostly) stay too, so a
// change starts and ends with what changed: "Open the {+new +}file".
std::vector<DiffPiece> piecesAround(const std::vector<TokenPair>& unchanged, const Tokenized& before,
                                    const Tokenized& after) {
    Pieces pieces;
    std::size_t nextBefore = 0;
    std::size_t nextAfter = 0;
    auto gapUntil = [&](std::size_t endBefore, std::size_t endAfter) {
        std::size_t b0 = nextBefore, a0 = nextAfter, b1 = endBefore, a1 = endAfter;
        while (b0 < b1 && a0 < a1 && before.tokenText(b0) == after.tokenText(a0)) ++b0, ++a0;
        while (b1 > b0 && a1 > a0 && before.tokenText(b1 - 1) == after.tokenText(a1 - 1)) --b1, --a1;
        pieces.add(DiffPiece::Kind::Same, before.span(nextBefore, b0));
        pieces.add(DiffPiece::Kind::Deleted, before.span(b0, b1));
        pieces.add(DiffPiece::Kind::Inserted, after.span(a0, a1));
        pieces.add(DiffPiece::Kind::Same, before.span(b1, endBefore));
    };
    for (const auto& [tokenBefore, tokenAfter] : unchanged) {
        gapUntil(tokenBefore, tokenAfter);
        pieces.add(DiffPiece::Kind::Same, before.tokenText(tokenBefore));
        nextBefore = tokenBefore + 1;
        nextAfter = tokenAfter + 1;
    }
    gapUntil(before.tokens.size(), after.tokens.size());
    return pieces.take();
}

}  // namespace

std::vector<DiffPiece> wordDiff(std::string_view before, std::string_view after) {
    Pieces pieces;
    if (before == after) {
        pieces.add(DiffPiece::Kind::Same, before);
        return pieces.take();
    }
    const Tokenized beforeTokens{before, tokensOf(before)};
    const Tokenized afterTokens{after, tokensOf(after)};
    const auto [beforeWords, afterWords] = internedWords(beforeTokens, afterTokens);
    const std::optional<std::vector<TokenPair>> unchanged = unchangedWords(beforeWords, afterWords);
    if (unchanged) return piecesAround(*unchanged, beforeTokens, afterTokens);
    pieces.add(DiffPiece::Kind::Deleted, before);
    pieces.add(DiffPiece::Kind::Inserted, after);
    return pieces.take();
}

std::string wordDiffNotation(const std::vector<DiffPiece>& pieces) {
    std::string notation;
    for (const DiffPiece& piece : pieces) {
        switch (piece.kind) {
        case DiffPiece::Kind::Same: notation += piece.text; break;
        case DiffPiece::Kind::Deleted: notation += "[-" + piece.text + "-]"; break;
        case DiffPiece::Kind::Inserted: notation += "{+" + piece.text + "+}"; break;
        }
    }
    return notation;
}

}  // namespace torvel::data
