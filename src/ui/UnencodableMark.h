// The words for a translation that the language file's encoding cannot hold,
// shown as its tooltip beside the mark in its corner.
#pragma once

#include <QColor>
#include <QString>

#include <string>

namespace torvel::ui {

// "windows-1252 cannot hold "€"; saving waits until this text changes."
QString unencodableText(const std::string& encoding, char32_t character);

// The mark's colour: apart from the orange of a failed check.
inline const QColor unencodableMarkColor(200, 0, 200);

}  // namespace torvel::ui
