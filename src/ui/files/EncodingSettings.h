// The encodings users chose for files, remembered across runs by each
// file's full path in the application's settings.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace torvel::ui {

std::optional<std::string> rememberedEncoding(const std::filesystem::path& file);
void rememberEncoding(const std::filesystem::path& file, const std::string& encoding);

}  // namespace torvel::ui
