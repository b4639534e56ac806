// How the window words its figures: counts grouped as the interface's
// language groups them ("1,234" in English whatever the locale, "1 234" in
// French), and the progress of a language.
#pragma once

#include <QLocale>
#include <QString>

#include <cstddef>

namespace torvel::data { struct Statistics; }

namespace torvel::ui {

// The conventions of the interface's language (English: the United States'),
// set once at start-up before the window is made.
void setInterfaceLocale(const QLocale& locale);
const QLocale& interfaceLocale();

QString figure(std::size_t count);

// "1,120 of 1,234 translated · 80 missing · 34 unchanged", then
// " · 12 accepted" when some of the translated are accepted as they are,
// and " · 7 outdated" when some were translated before their English text
// changed (counted among the translated too), and " · 2 in conflict" while
// a merge left some changed differently on both sides.
QString progressText(const data::Statistics& statistics);

}  // namespace torvel::ui
