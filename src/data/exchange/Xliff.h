// XLIFF 1.2 and 2.0: a unit per entry, its id (and resname in 1.2) the
// identifier, read and written with an XML library.
#pragma once

#include <string>
#include <string_view>

#include "data/exchange/Document.h"

namespace torvel::data::exchange {

enum class XliffVersion { V1_2, V2_0 };

std::string writeXliff(const Document& document, XliffVersion version);
// Reads either version, telling them apart by the root element.
ReadResult readXliff(std::string_view bytes);

}  // namespace torvel::data::exchange
