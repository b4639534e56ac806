// The change from an old English text to the new one, word by word: what a
// translator reads to judge whether a translation still says the same thing.
// Texts are bytes in the file's own encoding and are never decoded: a word is
// a run of bytes that are not ASCII whitespace, so no character of UTF-8 or of
// a legacy code page is ever cut.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvel::data {

struct DiffPiece {
    enum class Kind { Same, Deleted, Inserted };
    Kind kind;
    std::string text;
    bool operator==(const DiffPiece&) const = default;
};

// The change from `before` to `after`, word by word. Words and the runs of
// whitespace between them are the units; a change is cut only where one ends.
// The Same and Deleted pieces put together give `before` byte for byte, the
// Same and Inserted pieces `after`. No piece is empty, no two neighbours are
// of one kind, and in a change the deletion comes before the insertion.
//
// When fewer than half the words of the text with more words stay unchanged,
// a diff is harder to read than the two texts: the result is then the whole
// of `before` deleted and the whole of `after` inserted
// ("Delete the file?" -> "Move the file to the trash?"). Otherwise the fewest
// words are deleted and inserted ("Open the file" -> "Open the [-file-]{+folder+}").
// Equal texts give one Same piece (none when both are empty).
//
// Texts of a few thousand characters take about a millisecond whatever they
// hold. Only texts of more than some 8,000 words that differ in thousands of
// places are replaced whole without finding out whether half their words
// could stay: that would take seconds.
std::vector<DiffPiece> wordDiff(std::string_view before, std::string_view after);

// git's word-diff notation: "[-deleted-]{+inserted+}", unchanged text as it
// is ("Open the [-file-]{+folder+}"). Nothing in the texts is escaped.
std::string wordDiffNotation(const std::vector<DiffPiece>& pieces);

}  // namespace torvel::data
