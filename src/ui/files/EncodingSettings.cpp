#include "ui/files/EncodingSettings.h"

#include <QByteArray>
#include <QSettings>

namespace torvel::ui {

namespace {

// A path holds "/", which settings read as groups, and bytes of any
// character set: the key spells them out.
QString keyOf(const std::filesystem::path& file) {
    const QByteArray bytes = QByteArray::fromStdString(file.string()).toPercentEncoding();
    return QStringLiteral("Encodings/") + QString::fromLatin1(bytes);
}

QSettings settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Torvel"),
                     QStringLiteral("Torvel Translator"));
}

}  // namespace

std::optional<std::string> EncodingSettings::chosenEncoding(const std::filesystem::path& file) const {
    const QVariant value = settings().value(keyOf(file));
    if (!value.isValid()) return std::nullopt;
    return value.toString().toStdString();
}

void EncodingSettings::remember(const std::filesystem::path& file, const std::string& encoding) {
    settings().setValue(keyOf(file), QString::fromStdString(encoding));
}

}  // namespace torvel::ui
