#include "data/exchange/Xliff.h"

namespace torvel::data::exchange {

std::string writeXliff(const Document&, XliffVersion) { return {}; }

ReadResult readXliff(std::string_view) { return {{}, ReadError{"XLIFF is not supported yet.", 0}}; }

}  // namespace torvel::data::exchange
