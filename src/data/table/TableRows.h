// The rows of a translation table by their part: row 0 holds the columns'
// headers ("Ident", "English", the language's name) and the entries follow
// from row 1 on. Since the header row is never an entry, a front end that has
// no current entry says so with it. A header of its own, so that a unit that
// only counts rows needs nothing of the table.
#pragma once

#include <cstddef>

namespace torvel::data {

inline constexpr std::size_t headerRow = 0;
inline constexpr std::size_t firstEntryRow = 1;
inline constexpr std::size_t noRow = headerRow;

}  // namespace torvel::data
