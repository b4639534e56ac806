// The spelling dictionary users chose for a language in a folder, remembered
// across runs in the application's settings; none remembered means the
// language's own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace torvel::ui {

std::optional<std::string> rememberedDictionary(const std::filesystem::path& folder, const std::string& language);
// An empty tag forgets the choice: the language's own dictionary again.
void rememberDictionary(const std::filesystem::path& folder, const std::string& language, const std::string& tag);

}  // namespace torvel::ui
