// TMX 1.4b: a translation memory of one or several languages, a tu per
// identifier (its tuid) and a tuv per language (English first).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/exchange/Document.h"

namespace torvel::data::exchange {

// Every document shares the reference's identifiers and English texts, unit
// for unit in the same order; the first one's are written. A language's tuv
// is written where it has a translation or a state: its state in props a
// re-import reads back (x-accepted "yes", x-made-from the English text an
// outdated translation was made from) and its note. The header names each
// language's file (<prop type="x-language" xml:lang="fr">French</prop>); a
// language without a code is written as "x-" and its name's letters. The
// units of tmxUnitsLeftOut are not written.
std::string writeTmx(const std::vector<Document>& documents);
// Identifiers whose tu writeTmx leaves out: the identifier, or a note or an
// earlier English text of any language, holds a character XML 1.0 cannot
// carry (texts themselves are always written).
std::vector<std::string> tmxUnitsLeftOut(const std::vector<Document>& documents);
// A document per language of the memory but English (srclang), each with a
// unit per tu, empty where the tu has no tuv of that language.
ReadResult readTmx(std::string_view bytes);

}  // namespace torvel::data::exchange
