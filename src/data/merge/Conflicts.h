// The entries of the current language that a merge left in conflict (see
// LanguageMerge): the language file holds one side's translation, and its
// record the other's and the one both started from. Kept by table row until
// the translator takes one side; as a rule few.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace torvel::data {

struct EntryConflict {
    // The texts in the language file's encoding, as the table holds its own.
    std::optional<std::string> theirs;  // none: the other side deleted the entry
    std::optional<std::string> base;    // none: both sides added it
    bool operator==(const EntryConflict&) const = default;
};

// Which side a translator keeps: the translation the language file holds
// (Mine), or the other side's.
enum class Resolution { Mine, Theirs };

class Conflicts {
public:
    bool empty() const { return rows_.empty(); }
    std::size_t size() const { return rows_.size(); }
    const EntryConflict* find(std::size_t row) const {
        const auto found = rows_.find(row);
        return found == rows_.end() ? nullptr : &found->second;
    }
    void set(std::size_t row, EntryConflict conflict) { rows_.insert_or_assign(row, std::move(conflict)); }
    bool erase(std::size_t row) { return rows_.erase(row) != 0; }
    void clear() { rows_.clear(); }
    // By row, ascending.
    const std::map<std::size_t, EntryConflict>& rows() const { return rows_; }

private:
    std::map<std::size_t, EntryConflict> rows_;
};

}  // namespace torvel::data
