/*
 * Fills one fixed sentence with the encoding's name and the character.
 */
#include "ui/UnencodableMark.h"

namespace torvel::ui {

QString unencodableText(const std::string& encoding, char32_t character) {
    // A character above U+FFFF becomes two UTF-16 units in the QString.
    const char32_t characters[] = {character};
    return QStringLiteral("%1 cannot hold \"%2\"; the file cannot be saved until this text changes.")
        .arg(QString::fromStdString(encoding), QString::fromUcs4(characters, 1));
}

}  // namespace torvel::ui
