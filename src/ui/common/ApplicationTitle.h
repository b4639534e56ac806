// The application's title, which captions every message box: the
// executable's file name without its folder, cut at its first dot, with
// every character after the first in lower case ("TorvelTranslator" gives
// "Torveltranslator").
#pragma once

#include <QString>

namespace torvel::ui {

QString applicationTitle(const QString& executablePath);

// The title of the running program, from the name it was started by.
QString applicationTitle();

}  // namespace torvel::ui
