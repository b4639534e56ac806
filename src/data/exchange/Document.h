// What the exchange formats carry: one language's entries, keyed by
// identifier, with the state a language file and its record hold. Every text
// is UTF-8 here, whatever the language file's own encoding; the formats only
// ever see this, and the workspace converts on the way in and out.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace torvel::data::exchange {

struct Unit {
    std::string identifier;
    std::string english;      // today's English text
    std::string translation;  // empty: missing
    // The English text the translation was made from, while it is outdated
    // (today's English text changed since); nothing for an up-to-date entry.
    std::optional<std::string> madeFrom;
    bool accepted = false;        // accepted as it is
    bool printfFormat = false;    // the checks read the English text as printf-style
    std::string note;             // a translator's or tool's note, kept as found
};

struct Document {
    std::string language;      // the language's name, as its file is named: "French"
    std::string languageCode;  // BCP 47, where known: "fr"
    std::vector<Unit> units;   // in the reference's order
};

// A file that cannot be read as the format it claims to be, said in plain
// words with where it happened.
struct ReadError {
    std::string message;
    std::size_t line = 0;  // 1-based, 0 when unknown
};

struct ReadResult {
    std::vector<Document> documents;  // one for every format but TMX, which may hold several
    std::optional<ReadError> error;
};

}  // namespace torvel::data::exchange
