#include "data/encodings/FileEncoding.h"

#include <stdexcept>

namespace torvel::data {

FileEncoding FileEncoding::choose(std::string_view fileName, std::string_view bytes,
                                  std::optional<std::string_view> userChoice, const platform::Utf8Scan* scanned) {
    FileEncoding chosen;
    chosen.choice = chooseEncoding(fileName, bytes, userChoice, scanned);
    try {
        chosen.codec = &platform::TextCodec::forEncoding(chosen.choice.encoding);
    } catch (const std::invalid_argument&) {
        // The detector named a converter that this ICU lacks: the bytes
        // still show, as UTF-8 would show them.
        chosen.choice.encoding = "UTF-8";
    }
    return chosen;
}

}  // namespace torvel::data
