// Texts the user typed into translations that the language file's encoding
// cannot hold, by table row. The table keeps the text with the encoding's
// substitutes, so the figures and the marks treat it as the edit it is; the
// typed text itself stays here for the window to show, and a save is
// refused while any is left, so no "?" or bytes of another encoding ever
// reach the file.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace torvel::data {

class UnencodableEdits {
public:
    struct Edit {
        std::u16string text;  // as typed
        char32_t character;   // the first that the encoding cannot hold
    };

    void set(std::size_t row, std::u16string text, char32_t character);
    void erase(std::size_t row) { edits_.erase(row); }
    void clear() { edits_.clear(); }
    bool empty() const { return edits_.empty(); }
    std::size_t size() const { return edits_.size(); }
    const Edit* find(std::size_t row) const;
    const std::map<std::size_t, Edit>& edits() const { return edits_; }

private:
    std::map<std::size_t, Edit> edits_;
};

// A character as UTF-8, for messages.
std::string utf8Character(char32_t character);

}  // namespace torvel::data
