// XLIFF 1.2 and 2.0: a unit per entry, its id (and resname in 1.2, name in
// 2.0) the identifier, read and written with an XML library.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/exchange/Document.h"

namespace torvel::data::exchange {

enum class XliffVersion { V1_2, V2_0 };

// States both ways: missing is needs-translation (1.2) / initial (2.0),
// translated is translated, outdated is needs-review-translation (1.2) /
// translated with a note (2.0), accepted is final. The English text an
// outdated translation was made from is an alt-trans of type
// previous-version (1.2) / a note of category "made-from" (2.0); an entry
// both accepted and outdated is final. In 1.2 an accepted translation and
// one that is not outdated are approved="yes", as other tools take any other
// for fuzzy. The units of unitsLeftOut are not written.
std::string writeXliff(const Document& document, XliffVersion version);
// The identifiers of the units writeXliff leaves out, in the document's
// order: an identifier, note or (2.0) earlier English text that holds a
// character XML 1.0 cannot carry (see xml::canHold). Texts themselves are
// always written, their such characters as code point elements.
std::vector<std::string> unitsLeftOut(const Document& document, XliffVersion version);
// Reads either version, telling them apart by the root element.
ReadResult readXliff(std::string_view bytes);

}  // namespace torvel::data::exchange
