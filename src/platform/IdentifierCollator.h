// Identifiers match without regard to letter case, under the collation of the
// user's default locale: ICU at secondary strength (case ignored, accents
// significant). Two identifiers are equal exactly when their sort keys are.
// Each identifier is decoded with the codec of the file it comes from, bytes
// invalid there each as a character of their own, so an ASCII reference and
// a windows-1251 language file still match, and "CAF\xC9" never equals
// "CAF\xC8" in UTF-8.
#pragma once

#include <bitset>
#include <future>
#include <memory>
#include <string>
#include <string_view>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Collator;
U_NAMESPACE_END

namespace torvel::platform {

class TextCodec;

class IdentifierCollator {
public:
    // The collator of the locale named by LC_ALL, LC_COLLATE or LANG.
    static const IdentifierCollator& forUserLocale();

    // `locale` is a POSIX or ICU locale name ("fr_FR.UTF-8", "tr", "" for root).
    IdentifierCollator(const std::string& locale, const TextCodec& codec);
    ~IdentifierCollator();
    IdentifierCollator(const IdentifierCollator&) = delete;
    IdentifierCollator& operator=(const IdentifierCollator&) = delete;

    // Both in the collator's own codec.
    bool equal(std::string_view a, std::string_view b) const;
    bool equal(std::string_view a, const TextCodec& codecA, std::string_view b,
               const TextCodec& codecB) const;
    // Writes the sort key of `bytes` into `key` (replacing its contents).
    // Safe to call from several threads at once.
    void sortKey(std::string_view bytes, std::string& key) const;
    void sortKey(std::string_view bytes, const TextCodec& codec, std::string& key) const;

    // Two texts of printable ASCII alone (space to '~') are equal exactly
    // when they are after folding letters to lower case (AsciiFolding.h):
    // the collator tailors nothing there, ignores nothing there, and keeps
    // digits and punctuation apart. Not so for Hungarian ("CCS" equals
    // "cscs") or Thai (punctuation is ignorable), for instance.
    // Asking ICU takes milliseconds: the answer is worked out on a thread
    // of its own from construction on, and waited for here.
    bool foldsPrintableAscii() const { return asciiWeights_.get().folds; }
    // Whether the text of `bytes` provably equals no text of printable ASCII
    // alone, where foldsPrintableAscii() holds: one of its collation
    // elements has a primary or a secondary weight that none of those
    // characters has ("caf\xC3\xA9", the acute accent's; any Cyrillic
    // letter's). False where that cannot be shown: an ignorable character
    // ("a\x01"), a full-width letter, or a locale that does not fold.
    bool differsFromPrintableAscii(std::string_view bytes, const TextCodec& codec) const;

    const std::string& localeName() const { return locale_; }
    // Whether the locale's letters include a dotless i apart from i, and a
    // dotted capital İ apart from I (Turkish, Azerbaijani): "FILE" and "file"
    // are then two identifiers.
    bool tellsDottedIApart() const;
    // The codec of identifiers whose file's encoding is not given.
    const TextCodec& codec() const { return codec_; }

private:
    std::string locale_;
    const TextCodec& codec_;
    std::unique_ptr<icu::Collator> collator_;
    // What the collator makes of the printable ASCII characters: whether it
    // folds them, and the weights their collation elements carry (the top
    // 16 bits of each primary, the top byte of each secondary).
    struct AsciiWeights {
        bool folds = false;
        std::bitset<65536> primaries;
        std::bitset<256> secondaries;
    };
    static AsciiWeights asciiWeightsOf(const icu::Collator& collator);
    // After the collator: it is done with the collator before that goes.
    std::shared_future<AsciiWeights> asciiWeights_;
};

// The locale that the collation follows: the first of LC_ALL, LC_COLLATE and
// LANG that is set and not empty, without its character set and modifier.
std::string userCollationLocale();

}  // namespace torvel::platform
