#include "data/suggestions/IdenticalFill.h"

#include "data/table/TranslationTable.h"

#include <string_view>
#include <unordered_map>

namespace torvel::data {

namespace {

// The translations of one English text with how many rows have each, in
// the order they were met. Most texts have one, kept without a heap block
// of its own.
struct Votes {
    std::pair<std::string_view, std::size_t> first{{}, 0};
    std::vector<std::pair<std::string_view, std::size_t>> others;

    void add(std::string_view translation) {
        if (first.second == 0 || first.first == translation) {
            first.first = translation;
            ++first.second;
            return;
        }
        for (auto& [text, count] : others)
            if (text == translation) {
                ++count;
                return;
            }
        others.emplace_back(translation, 1);
    }
    std::string_view winner() const {
        const std::pair<std::string_view, std::size_t>* best = &first;
        for (const auto& entry : others)
            if (entry.second > best->second) best = &entry;
        return best->first;
    }
};

}  // namespace

std::vector<FilledTranslation> fillFromIdenticalEnglish(const TranslationTable& table) {
    // A row without an identifier is no entry (a blank or comment line of
    // English.txt): it neither gives nor takes a translation.
    auto english = [&table](std::size_t row) {
        return table.cell(IdentColumn, row).empty() ? std::string_view() : table.cell(EnglishColumn, row);
    };
    std::unordered_map<std::string_view, Votes> votes;
    votes.reserve(table.rowCount() / 2);
    for (std::size_t row = firstEntryRow; row < table.rowCount(); ++row) {
        const std::string_view translation = table.cell(TranslationColumn, row);
        if (!english(row).empty() && !translation.empty()) votes[english(row)].add(translation);
    }
    std::vector<FilledTranslation> fills;
    if (votes.empty()) return fills;
    for (std::size_t row = firstEntryRow; row < table.rowCount(); ++row) {
        if (english(row).empty() || !table.cell(TranslationColumn, row).empty()) continue;
        if (auto it = votes.find(english(row)); it != votes.end())
            fills.push_back({row, std::string(it->second.winner())});
    }
    return fills;
}

}  // namespace torvel::data
