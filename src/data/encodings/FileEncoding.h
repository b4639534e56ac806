// The encoding a file of the session is read in, and why: chosen from the
// bytes of the very read that loaded it, so no file is read twice for it.
#pragma once

#include "data/encodings/EncodingChoice.h"
#include "platform/TextCodec.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace torvel::data {

struct FileEncoding {
    // A file not read yet (or missing) is taken for UTF-8, as empty bytes are.
    EncodingChoice choice{"UTF-8", EncodingReason::PlainAscii};
    const platform::TextCodec* codec = &platform::TextCodec::forEncoding("UTF-8");
    // Every byte of the file read is part of a character of the encoding.
    // When not, the encoding is likely wrong for the file, and a text typed
    // in it would be saved among lines in another.
    bool valid = true;

    const platform::TextCodec& textCodec() const { return *codec; }
    const std::string& name() const { return choice.encoding; }

    // The choice for `fileName` holding `bytes`, and its codec. A choice ICU
    // cannot convert falls back to UTF-8, still with its reason.
    static FileEncoding choose(std::string_view fileName, std::string_view bytes,
                               std::optional<std::string_view> userChoice,
                               const platform::Utf8Scan* scanned = nullptr);

    // The encoding a language file just read is read in: as choose, where
    // the encoding this program last saved these very bytes in (`saved`,
    // asked only when there is no user's choice and the file has bytes;
    // see SavedEncoding) ranks with the user's choice, as Saved; and
    // whether every byte is valid in it. A reference file has no saved
    // encoding: `saved` empty.
    using SavedLookup = std::function<std::optional<std::string>(std::string_view bytes)>;
    static FileEncoding ofRead(std::string_view fileName, std::string_view bytes,
                               const std::optional<std::string>& userChoice, const SavedLookup& saved,
                               const platform::Utf8Scan* scanned = nullptr);
};

}  // namespace torvel::data
