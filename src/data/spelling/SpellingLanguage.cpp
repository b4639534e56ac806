/*
 * Maps the name of a language, or of its file, to a dictionary tag, a package and a short language
 * code, and tells whether a locale code means that language. Everything rests on one table: names
 * are reduced to lower-case letters and looked up there, and the tag found leads to the rest.
 * Searches take the first match, so the order of the table is part of the result.
 */
#include "data/spelling/SpellingLanguage.h"

#include <algorithm>
#include <array>

namespace torvel::data {

namespace {

struct LanguageDictionary {
    std::string_view language;  // lower case, letters only
    std::string_view tag;
    std::string_view package;   // Debian's
};

// The first row of a language stands for it when no region decides: en_US comes before en_GB and
// pt_PT before pt_BR. The size must equal the number of rows, because spare rows would have an
// empty name and match any language name without a letter in it.
constexpr std::array<LanguageDictionary, 45> dictionaries{{
    {"english", "en_US", "hunspell-en-us"},         {"englishuk", "en_GB", "hunspell-en-gb"},
    {"britishenglish", "en_GB", "hunspell-en-gb"},   {"french", "fr_FR", "hunspell-fr"},
    {"german", "de_DE", "hunspell-de-de"},           {"spanish", "es_ES", "hunspell-es"},
    {"italian", "it_IT", "hunspell-it"},             {"portuguese", "pt_PT", "hunspell-pt-pt"},
    {"brazilian", "pt_BR", "hunspell-pt-br"},        {"brazilianportuguese", "pt_BR", "hunspell-pt-br"},
    {"portuguesebrazil", "pt_BR", "hunspell-pt-br"}, {"portuguesebrazilian", "pt_BR", "hunspell-pt-br"},
    {"dutch", "nl_NL", "hunspell-nl"},               {"flemish", "nl_NL", "hunspell-nl"},
    {"polish", "pl_PL", "hunspell-pl"},              {"russian", "ru_RU", "hunspell-ru"},
    {"swedish", "sv_SE", "hunspell-sv"},             {"danish", "da_DK", "hunspell-da"},
    {"norwegian", "nb_NO", "hunspell-no"},           {"czech", "cs_CZ", "hunspell-cs"},
    {"slovak", "sk_SK", "hunspell-sk"},              {"hungarian", "hu_HU", "hunspell-hu"},
    {"slovenian", "sl_SI", "hunspell-sl"},           {"croatian", "hr_HR", "hunspell-hr"},
    {"romanian", "ro_RO", "hunspell-ro"},            {"bulgarian", "bg_BG", "hunspell-bg"},
    {"ukrainian", "uk_UA", "hunspell-uk"},           {"belarusian", "be_BY", "hunspell-be"},
    {"serbian", "sr_RS", "hunspell-sr"},             {"greek", "el_GR", "hunspell-el"},
    {"turkish", "tr_TR", "hunspell-tr"},             {"catalan", "ca_ES", "hunspell-ca"},
    {"basque", "eu_ES", "hunspell-eu"},              {"galician", "gl_ES", "hunspell-gl"},
    {"icelandic", "is_IS", "hunspell-is"},           {"afrikaans", "af_ZA", "hunspell-af"},
    {"indonesian", "id_ID", "hunspell-id"},          {"lithuanian", "lt_LT", "hunspell-lt"},
    {"latvian", "lv_LV", "hunspell-lv"},             {"hebrew", "he_IL", "hunspell-he"},
    {"arabic", "ar", "hunspell-ar"},                 {"vietnamese", "vi_VN", "hunspell-vi"},
    {"thai", "th_TH", "hunspell-th"},                {"korean", "ko_KR", "hunspell-ko"},
    {"bosnian", "bs_BA", "hunspell-bs"},
}};

// "dir/Portuguese (Brazil).txt" -> "portuguesebrazil"
std::string letters(std::string_view name) {
    // The folder and the ending have to go before the letters are filtered, or "French.txt" would
    // become "frenchtxt".
    if (const auto slash = name.find_last_of('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    if (name.ends_with(".txt")) name.remove_suffix(4);
    std::string out;
    for (const char c : name) {
        // Only ASCII letters are kept, so the bytes of an accented letter vanish along with spaces
        // and brackets.
        if (c >= 'A' && c <= 'Z') out.push_back(static_cast<char>(c - 'A' + 'a'));
        else if (c >= 'a' && c <= 'z') out.push_back(c);
    }
    return out;
}

}  // namespace

// The reduced name must equal a table entry in full: "Portuguese (Brazil)" gives "pt_BR", while a
// name with an extra word gives nothing.
std::optional<std::string> dictionaryTag(std::string_view language) {
    const std::string key = letters(language);
    const auto found = std::find_if(dictionaries.begin(), dictionaries.end(),
                                    [&](const LanguageDictionary& entry) { return entry.language == key; });
    if (found == dictionaries.end()) return std::nullopt;
    return std::string(found->tag);
}

std::string dictionaryPackage(std::string_view tag) {
    // The whole tag is tried first, so "en_GB" gets its own package and not the one of "en_US".
    const auto found = std::find_if(dictionaries.begin(), dictionaries.end(),
                                    [&](const LanguageDictionary& entry) { return entry.tag == tag; });
    if (found != dictionaries.end()) return std::string(found->package);
    // "fr_CA": the package of the language's first tag.
    const std::string_view language = tag.substr(0, tag.find('_'));
    // "pt_AO" is cut to "pt" and gets the package of pt_PT. A tag without "_" is compared whole,
    // and an unknown language gives an empty string.
    const auto same = std::find_if(dictionaries.begin(), dictionaries.end(), [&](const LanguageDictionary& entry) {
        return entry.tag.substr(0, entry.tag.find('_')) == language;
    });
    return same == dictionaries.end() ? std::string() : std::string(same->package);
}

namespace {

// Splits at either sign, since the table writes "pt_BR" and a caller's code may be "pt-BR".
// Without one the whole tag is returned.
std::string_view primaryOf(std::string_view tag) { return tag.substr(0, tag.find_first_of("_-")); }

// Whether another language of the table shares the tag's primary language.
bool sharesPrimary(std::string_view tag) {
    // Compares tags, not rows: Dutch and Flemish both have nl_NL and so do not count as two, while
    // en_US and en_GB do.
    return std::any_of(dictionaries.begin(), dictionaries.end(), [&](const LanguageDictionary& entry) {
        return primaryOf(entry.tag) == primaryOf(tag) && entry.tag != tag;
    });
}

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

// The region is kept only where it is needed to tell two tags apart: French gives "fr", English
// "en-US".
std::optional<std::string> languageCode(std::string_view language) {
    const std::optional<std::string> tag = dictionaryTag(language);
    if (!tag) return std::nullopt;
    if (!sharesPrimary(*tag)) return std::string(primaryOf(*tag));
    std::string code = *tag;
    std::replace(code.begin(), code.end(), '_', '-');
    return code;
}

// "pt_BR.UTF-8@euro" is read as "pt-br"; a code with a region names the
// language only when the table has that region or no other of its language.
bool namesLanguage(std::string_view code, std::string_view language) {
    code = code.substr(0, code.find_first_of(".@"));
    const std::optional<std::string> tag = dictionaryTag(language);
    if (!tag || code.empty()) return false;
    const std::string wanted = lowered(code);
    const std::string primary = lowered(primaryOf(*tag));
    if (lowered(primaryOf(wanted)) != primary) return false;
    // The primary parts are equal by now, so equal lengths mean that the code has no region.
    if (wanted.size() == primary.size()) {
        // A bare "pt" names the table's first of its language: Portuguese.
        const auto first = std::find_if(dictionaries.begin(), dictionaries.end(), [&](const LanguageDictionary& entry) {
            return lowered(primaryOf(entry.tag)) == primary;
        });
        // `first` is always found, because `tag` itself came from the table. "pt" is therefore
        // true for Portuguese and false for Brazilian.
        return first->tag == *tag;
    }
    std::string whole = lowered(*tag);
    std::replace(whole.begin(), whole.end(), '_', '-');
    std::string given = wanted;
    std::replace(given.begin(), given.end(), '_', '-');
    // "fr-CA" names French, the only "fr" of the table, but "pt-AO" names neither Portuguese nor
    // Brazilian, as it equals neither tag.
    return given == whole || !sharesPrimary(*tag);
}

}  // namespace torvel::data
