// The encodings users chose for files, remembered across runs by each
// file's full path in the application's settings: the window's answer when
// the session asks for the user's encoding of a file.
#pragma once

#include "data/encodings/ChosenEncodings.h"

#include <filesystem>
#include <optional>
#include <string>

namespace torvel::ui {

class EncodingSettings final : public data::ChosenEncodings {
public:
    std::optional<std::string> chosenEncoding(const std::filesystem::path& file) const override;
    // `file` is read in `encoding` from now on, in this run and the next.
    void remember(const std::filesystem::path& file, const std::string& encoding);
};

}  // namespace torvel::ui
