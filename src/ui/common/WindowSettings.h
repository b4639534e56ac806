// The one settings file of the window's memories (its size, the folder and
// language it was closed on, the filter, the language also shown ...),
// whatever the application object is named.
#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace torvel::ui {

inline std::unique_ptr<QSettings> windowSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Torvel"),
                                       QStringLiteral("Torvel Translator"));
}

}  // namespace torvel::ui
