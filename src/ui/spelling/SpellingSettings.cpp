/*
 * Stores the chosen dictionary tag in the user's INI settings, under a key made from folder and
 * language.
 */
#include "ui/spelling/SpellingSettings.h"

#include <QByteArray>
#include <QSettings>

namespace torvel::ui {

namespace {

// A path holds "/", which settings read as groups, and bytes of any
// character set: the key spells them out.
QString keyOf(const std::filesystem::path& folder, const std::string& language) {
    // The line break keeps folder and language apart, so "/a" with "bc" and "/ab" with "c" give
    // different keys. Percent encoding leaves plain ASCII, which fromLatin1 takes unchanged.
    const QByteArray bytes = QByteArray::fromStdString(folder.string() + '\n' + language).toPercentEncoding();
    return QStringLiteral("Spelling/") + QString::fromLatin1(bytes);
}

QSettings settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Torvel"),
                     QStringLiteral("Torvel Translator"));
}

}  // namespace

std::optional<std::string> rememberedDictionary(const std::filesystem::path& folder, const std::string& language) {
    const QVariant value = settings().value(keyOf(folder, language));
    if (!value.isValid()) return std::nullopt;
    return value.toString().toStdString();
}

void rememberDictionary(const std::filesystem::path& folder, const std::string& language, const std::string& tag) {
    // Storing an empty tag would count as a choice, and useDictionary would then not fall back to
    // the language's own dictionary.
    if (tag.empty())
        settings().remove(keyOf(folder, language));
    else
        settings().setValue(keyOf(folder, language), QString::fromStdString(tag));
}

}  // namespace torvel::ui
