// Just enough JSON for reading `torvel stats --json` back: an array of flat
// objects whose values are strings, whole numbers or null. Anything else, and any
// malformed text, throws std::runtime_error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace torvel::test {

using JsonValue = std::variant<std::string, std::int64_t, std::nullptr_t>;
using JsonObject = std::map<std::string, JsonValue>;

// Strings come back in UTF-8, with their \u escapes decoded.
std::vector<JsonObject> readJsonArrayOfObjects(std::string_view text);

}  // namespace torvel::test
