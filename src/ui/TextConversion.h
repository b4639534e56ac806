// Cell bytes to Qt text and back, through the locale's codec.
#pragma once

#include "platform/TextCodec.h"

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace torvel::ui {

inline QString toQString(const platform::TextCodec& codec, std::string_view bytes) {
    const std::u16string text = codec.decode(bytes);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toBytes(const platform::TextCodec& codec, const QString& text) {
    const QStringView view(text);
    return codec.encode(std::u16string_view(view.utf16(), static_cast<std::size_t>(view.size())));
}

}  // namespace torvel::ui
