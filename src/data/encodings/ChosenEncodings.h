// The encodings the user chose for files, wherever a front end keeps them:
// the window remembers its Files > Encoding choices in its settings, the
// command line takes one for every language file from --encoding. The
// session asks on every read of English.txt and of a language file, so a
// choice made between two reads is the one the second read uses (see
// EncodingChoice for how a choice ranks among the other reasons).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace torvel::data {

class ChosenEncodings {
public:
    virtual ~ChosenEncodings() = default;
    // The user's own encoding for `file` (a full path), as a name
    // platform::TextCodec knows ("windows-1250"), if there is one.
    virtual std::optional<std::string> chosenEncoding(const std::filesystem::path& file) const = 0;

protected:
    ChosenEncodings() = default;
    ChosenEncodings(const ChosenEncodings&) = default;
    ChosenEncodings& operator=(const ChosenEncodings&) = default;
};

}  // namespace torvel::data
