// What an import of an exchange document (PO, XLIFF, TMX, CSV) would do to
// the current language, worked out before anything changes, so that a front
// end can show the refusals, apply it as one step, and take it back again.
// Entries are matched by identifier, never by English text; the plan holds
// each changed row's old and new state, in the table's own bytes.
#pragma once

#include "platform/TextCodec.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace torvel::data {

// One row's state as the language file and its record hold it.
struct ImportedState {
    std::string translation;             // bytes of the language file's encoding
    std::optional<std::string> madeFrom; // outdated: the English text (English.txt's bytes) it was made from
    bool accepted = false;
    bool operator==(const ImportedState&) const = default;
};

struct ImportChange {
    std::size_t row = 0;
    std::string identifier;  // as the document names it (UTF-8)
    ImportedState before;
    ImportedState after;
};

// A unit the import leaves out, named by its identifier.
struct ImportRefusal {
    enum class Reason {
        UnknownIdentifier,  // English.txt has no such entry: dropped, as an unmatched line is
        LineBreak,          // the translation holds a line break, which an entry line cannot
        Unencodable,        // the language file's encoding cannot hold a character of it
    };
    std::string identifier;  // UTF-8
    Reason reason = Reason::UnknownIdentifier;
    std::optional<platform::Unencodable> unencodable;  // Unencodable: its first such character
    std::size_t unit = 0;  // the unit's place in the document, from 0
};

struct ImportPlan {
    std::vector<ImportChange> changes;    // by row, ascending; only rows whose state changes
    std::vector<ImportRefusal> refusals;  // in the document's order
    std::size_t untouched = 0;            // units that change nothing: empty, or as the row already is
    bool empty() const { return changes.empty(); }
};

// "French.txt: MENU_OPEN is not in English.txt; it was not imported."
// "French.txt: MENU_OPEN holds a line break; it was not imported."
// "French.txt: MENU_OPEN was not imported: windows-1252 cannot hold "ő"."
std::string describe(const ImportRefusal& refusal, std::string_view languageFile, std::string_view encoding);

}  // namespace torvel::data
