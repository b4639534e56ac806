// The entries whose English text changed since their translation was made,
// each with the English text it was made from: what the language's record
// tells a load, kept by table row. As a rule few, so kept apart from the
// table, and an up-to-date entry costs nothing.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace torvel::data {

class Outdated {
public:
    bool empty() const { return made_.empty(); }
    std::size_t size() const { return made_.size(); }
    bool contains(std::size_t row) const { return made_.contains(row); }
    // The English text the row's translation was made from, while it is outdated.
    std::optional<std::string_view> madeFrom(std::size_t row) const {
        const auto found = made_.find(row);
        if (found == made_.end()) return std::nullopt;
        return found->second;
    }
    void set(std::size_t row, std::string english) { made_.insert_or_assign(row, std::move(english)); }
    // Whether the row was outdated.
    bool erase(std::size_t row) { return made_.erase(row) != 0; }
    void clear() { made_.clear(); }
    // By row, ascending.
    const std::map<std::size_t, std::string>& rows() const { return made_; }

private:
    std::map<std::size_t, std::string> made_;
};

}  // namespace torvel::data
