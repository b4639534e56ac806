// Cell bytes to Qt text and back, through a file's codec; and Qt text as
// the UTF-16 the data layer takes, and back.
#pragma once

#include "platform/TextCodec.h"

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace torvel::ui {

// The text's own UTF-16, no copy: valid while `text` is unchanged.
inline std::u16string_view utf16(QStringView text) {
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

inline QString toQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString toQString(const platform::TextCodec& codec, std::string_view bytes) {
    return toQString(codec.decode(bytes));
}

inline std::string toBytes(const platform::TextCodec& codec, const QString& text) {
    return codec.encode(utf16(text));
}

}  // namespace torvel::ui
