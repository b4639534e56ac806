/*
 * Turns two texts into pieces that say what stayed, went or came, and writes such pieces out as
 * marked text.
 */
#include "data/record/WordDiff.h"

namespace torvel::data {

// For now the whole text: the word-by-word comparison comes next.
std::vector<DiffPiece> wordDiff(std::string_view before, std::string_view after) {
    std::vector<DiffPiece> pieces;
    if (before == after) {
        // Two empty texts give no piece at all.
        if (!before.empty()) pieces.push_back({DiffPiece::Kind::Same, std::string(before)});
        return pieces;
    }
    // Deleted goes ahead of Inserted, so "cat" to "dog" prints as "[-cat-]{+dog+}"; an empty side
    // adds no piece.
    if (!before.empty()) pieces.push_back({DiffPiece::Kind::Deleted, std::string(before)});
    if (!after.empty()) pieces.push_back({DiffPiece::Kind::Inserted, std::string(after)});
    return pieces;
}

std::string wordDiffNotation(const std::vector<DiffPiece>& pieces) {
    std::string text;
    for (const DiffPiece& piece : pieces) {
        switch (piece.kind) {
        case DiffPiece::Kind::Same: text += piece.text; break;
        case DiffPiece::Kind::Deleted: text += "[-" + piece.text + "-]"; break;
        case DiffPiece::Kind::Inserted: text += "{+" + piece.text + "+}"; break;
        }
    }
    return text;
}

}  // namespace torvel::data
