// A new language of the working folder: its file made with the generated
// header line and the empty line that ends the header, and no entries, so
// the first merge of it finds nothing and the first save fills it.
#pragma once

#include "data/files/FileError.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>

namespace torvel::data {

// Why a name cannot be a new language.
enum class LanguageNameRefusal {
    Empty,           // "" would be the file ".txt"
    NotAFileName,    // holds "/" (or a NUL): not a name of the folder itself
    Reference,       // "English" is the reference, never a language
    Exists,          // its file (or anything by that name) is there already
};

// "Italian" gives Italian.txt. A name of the folder's reference is refused,
// and an existing file is never replaced, however it was made meanwhile.
// Nothing (success), a refusal, or the error of a file that could not be
// created.
using NewLanguageResult = std::variant<std::monostate, LanguageNameRefusal, FileError>;
[[nodiscard]] NewLanguageResult createLanguageFile(const std::filesystem::path& folder, std::string_view language);

// The words for a refusal, without a final period: "Italian.txt exists already".
std::string describe(LanguageNameRefusal refusal, std::string_view language);

}  // namespace torvel::data
