// CSV for spreadsheets (RFC 4180): UTF-8, lines ending in CR LF, a header
// row, then one row per entry with every field quoted:
//
//   identifier,English,translation,state,made from
//   "MENU_OPEN","&Open...","&Ouvrir...","translated",""
//   "MSG_DELETE","Move the file to the trash?","Supprimer ?","outdated","Delete the file?"
//
// The state is "missing", "translated", "outdated" (made from the English
// text of the last column) or "accepted". A reader takes the columns by
// their header's names, in any order; only identifier and translation must
// be there.
#pragma once

#include "data/exchange/Document.h"

#include <string>
#include <string_view>

namespace torvel::data::exchange {

std::string writeCsv(const Document& document);
ReadResult readCsv(std::string_view bytes);

}  // namespace torvel::data::exchange
