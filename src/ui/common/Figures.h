// How the window words its figures: counts with a comma between thousands
// ("1,234", whatever the locale), and the progress of a language.
#pragma once

#include <QString>

#include <cstddef>

namespace torvel::data { struct Statistics; }

namespace torvel::ui {

QString figure(std::size_t count);

// "1,120 of 1,234 translated · 80 missing · 34 unchanged", then
// " · 12 accepted" when some of the translated are accepted as they are,
// and " · 7 outdated" when some were translated before their English text
// changed (counted among the translated too).
QString progressText(const data::Statistics& statistics);

}  // namespace torvel::ui
