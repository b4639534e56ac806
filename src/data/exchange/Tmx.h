// TMX 1.4b: a translation memory of one or several languages, a tu per
// identifier and a tuv per language (English first).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/exchange/Document.h"

namespace torvel::data::exchange {

// Every document shares the reference's identifiers and English texts.
std::string writeTmx(const std::vector<Document>& documents);
ReadResult readTmx(std::string_view bytes);

}  // namespace torvel::data::exchange
