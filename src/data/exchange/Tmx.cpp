#include "data/exchange/Tmx.h"

namespace torvel::data::exchange {

std::string writeTmx(const std::vector<Document>&) { return {}; }

ReadResult readTmx(std::string_view) { return {{}, ReadError{"TMX is not supported yet.", 0}}; }

}  // namespace torvel::data::exchange
