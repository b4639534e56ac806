// The user's encodings as a test sets them: by file name, or one encoding
// for every file the session reads.
#pragma once

#include "data/encodings/ChosenEncodings.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace torvel::test {

struct TestEncodings final : data::ChosenEncodings {
    TestEncodings() = default;
    explicit TestEncodings(std::string everyFile) : forEveryFile(std::move(everyFile)) {}

    std::optional<std::string> chosenEncoding(const std::filesystem::path& file) const override {
        if (forEveryFile) return forEveryFile;
        const auto chosen = byName.find(file.filename().string());
        if (chosen == byName.end()) return std::nullopt;
        return chosen->second;
    }

    std::map<std::string, std::string> byName;  // file name -> the user's encoding
    std::optional<std::string> forEveryFile;
};

}  // namespace torvel::test
