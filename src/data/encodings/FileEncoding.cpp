/*
 * Pairs the encoding chosen for a file's bytes with the codec that converts it. ofRead puts the
 * saved encoding in the place of a missing user's choice, lets choose decide, then corrects the
 * reason and checks the bytes against the codec that came out.
 */
#include "data/encodings/FileEncoding.h"

#include <stdexcept>

namespace torvel::data {

FileEncoding FileEncoding::choose(std::string_view fileName, std::string_view bytes,
                                  std::optional<std::string_view> userChoice, const platform::Utf8Scan* scanned) {
    FileEncoding chosen;
    chosen.choice = chooseEncoding(fileName, bytes, userChoice, scanned);
    try {
        // When this throws, codec still holds its default, the UTF-8 codec, so resetting the name
        // alone keeps the two in step.
        chosen.codec = &platform::TextCodec::forEncoding(chosen.choice.encoding);
    } catch (const std::invalid_argument&) {
        // The detector named a converter that this ICU lacks: the bytes
        // still show, as UTF-8 would show them.
        chosen.choice.encoding = "UTF-8";
    }
    return chosen;
}

FileEncoding FileEncoding::ofRead(std::string_view fileName, std::string_view bytes,
                                  const std::optional<std::string>& userChoice, const SavedLookup& saved,
                                  const platform::Utf8Scan* scanned) {
    std::optional<std::string> chosen = userChoice;
    const bool fromSave = !chosen && saved && !bytes.empty() && (chosen = saved(bytes));
    FileEncoding read = choose(fileName, bytes, chosen ? std::optional<std::string_view>(*chosen) : std::nullopt,
                               scanned);
    // Only a UserChoice reason shows that the saved name was taken; had it been passed over, the
    // reason found instead stands.
    if (fromSave && read.choice.reason == EncodingReason::UserChoice) read.choice.reason = EncodingReason::Saved;
    const platform::TextCodec& codec = read.textCodec();
    read.valid = scanned && codec.isUtf8() ? scanned->valid : codec.isValid(bytes);
    return read;
}

}  // namespace torvel::data
