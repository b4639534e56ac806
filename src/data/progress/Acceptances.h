// The entries a translator accepted as they are: a name, a code or a word
// that reads the same in both languages (yellow), or a translation that
// fails a check on purpose (orange). An accepted entry counts as translated
// and is no longer one to work on. The acceptances of a language live in its
// record beside its file (see RecordFile); earlier versions kept them in a
// hidden file of their own, still read until the record replaces it:
//
//   .French.accepted
//   MENU_OK 5d0a7c1e93b2f468          <- "identifier hash": the last space separates
//
// The hash (64-bit FNV-1a, 16 hex digits) covers the English text and the
// translation, so an acceptance holds only while both texts stay as they
// were accepted: when either changes it lapses, and the next save drops it.
#pragma once

#include "data/files/FileError.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace torvel::data {

class TranslationTable;

class Acceptances {
public:
    // ".French.accepted"
    static std::string fileName(std::string_view language);
    // Whether an entry may be accepted: it is unchanged, or translated and
    // failing a check. A missing one (red) never may.
    static bool isAcceptable(std::string_view identifier, std::string_view english,
                             std::string_view translation);
    // "identifier hash", as a line of the file holds it.
    static std::string line(std::string_view identifier, std::string_view english, std::string_view translation);

    bool empty() const { return lines_.empty(); }
    void clear();

    // Whether the row is acceptable and accepted with the texts it has now.
    bool isAccepted(const TranslationTable& table, std::size_t row) const;
    // Whether these texts were accepted for the identifier, whatever their
    // state now: for a caller that has classified them already.
    bool holds(std::string_view identifier, std::string_view english, std::string_view translation) const;
    // Accepts the row as it is; false when it is not acceptable or was
    // accepted already.
    bool accept(const TranslationTable& table, std::size_t row);

    // Ends the acceptance of each row accepted with the texts it has now (an
    // import that says the entry is not accepted, or its undo); gives how
    // many ended.
    std::size_t withdraw(const TranslationTable& table, const std::vector<std::size_t>& rows);

    // Takes back an acceptance the language's record holds: `hash` is the
    // last word of line().
    void restore(std::string_view identifier, std::string_view hash);
    // The acceptance's hash of the row (the last word of its line), when it
    // is accepted; empty otherwise.
    std::string hashOf(const TranslationTable& table, std::size_t row) const;

    // Replaces the acceptances with the file's. A missing file holds none and
    // is no error; one that cannot be read leaves none.
    [[nodiscard]] std::optional<FileError> load(const std::filesystem::path& path);
    // The lines of the rows accepted now, in row order, each ending in LF;
    // lapsed acceptances are left out.
    std::string format(const TranslationTable& table) const;
    // Writes format() to `path` atomically; when there is nothing to write,
    // removes the file instead, so no empty file is left to keep.
    [[nodiscard]] std::optional<FileError> save(const std::filesystem::path& path,
                                                const TranslationTable& table) const;

private:
    bool remember(std::string line);

    std::unordered_set<std::string> lines_;
    // The identifiers of the lines (views into lines_, whose elements never
    // move): a row with none of them is not accepted, found without hashing
    // its texts.
    std::unordered_set<std::string_view> identifiers_;
};

}  // namespace torvel::data
