#include "platform/IdentifierCollator.h"

#include "platform/AsciiFolding.h"
#include "platform/TextCodec.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <unicode/coleitr.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/tblcoll.h>
#include <unicode/ucol.h>
#include <unicode/uniset.h>
#include <unicode/usetiter.h>

namespace torvel::platform {

namespace {

std::string icuLocaleName(std::string name) {
    // "de_DE.UTF-8@euro" -> "de_DE"
    if (auto at = name.find('@'); at != std::string::npos) name.erase(at);
    if (auto dot = name.find('.'); dot != std::string::npos) name.erase(dot);
    if (name == "C" || name == "POSIX") name.clear();
    return name;
}

constexpr bool inPrintableRange(UChar32 c) { return c >= 0x20 && c <= 0x7E; }

// A code point of the set in the printable ASCII range, or a string of the
// set made of such characters alone. A string with any other character never
// occurs in a text of printable ASCII, so what it stands for cannot apply.
bool reachesPrintableAscii(const icu::UnicodeSet& set) {
    icu::UnicodeSetIterator it(set);
    while (it.next()) {
        if (!it.isString()) {
            if (inPrintableRange(it.getCodepoint())) return true;
            continue;
        }
        const icu::UnicodeString& text = it.getString();
        bool whole = true;
        for (int32_t i = 0; i < text.length() && whole; ++i) whole = inPrintableRange(text.charAt(i));
        if (whole) return true;
    }
    return false;
}

bool settingsKeepAsciiApart(const icu::Collator& collator) {
    UErrorCode status = U_ZERO_ERROR;
    const bool plain = collator.getAttribute(UCOL_STRENGTH, status) == UCOL_SECONDARY &&
                       collator.getAttribute(UCOL_ALTERNATE_HANDLING, status) == UCOL_NON_IGNORABLE &&
                       collator.getAttribute(UCOL_NUMERIC_COLLATION, status) == UCOL_OFF &&
                       collator.getAttribute(UCOL_CASE_LEVEL, status) == UCOL_OFF;
    return plain && U_SUCCESS(status);
}

bool nothingTailoredContractedOrExpanded(const icu::Collator& collator) {
    const auto* rules = dynamic_cast<const icu::RuleBasedCollator*>(&collator);
    if (!rules) return false;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::UnicodeSet> tailored(collator.getTailoredSet(status));
    icu::UnicodeSet contractions, expansions;
    ucol_getContractionsAndExpansions(rules->toUCollator(), contractions.toUSet(), expansions.toUSet(), true,
                                      &status);
    return U_SUCCESS(status) && tailored && !reachesPrintableAscii(*tailored) &&
           !reachesPrintableAscii(contractions) && !reachesPrintableAscii(expansions);
}

// With nothing tailored, contracted or expanded in the range, each character
// there has one collation element, and a text's key is made of theirs in
// order. Two texts are then equal exactly when they are character by
// character, and characters are when their own keys are: those keys must
// be apart but for the two cases of a letter, and none may be ignorable.
bool characterKeysFoldCase(const icu::Collator& collator) {
    std::vector<std::string> keys;
    for (char16_t c = 0x20; c <= 0x7E; ++c) {
        std::string key(64, '\0');
        const int32_t length = collator.getSortKey(&c, 1, reinterpret_cast<uint8_t*>(key.data()), 64);
        if (length <= 0 || length > 64) return false;
        key.resize(static_cast<std::size_t>(length));
        // The first byte is the level separator when there is no primary weight.
        if (static_cast<unsigned char>(key[0]) <= 1) return false;
        keys.push_back(std::move(key));
    }
    for (char16_t a = 0x20; a <= 0x7E; ++a)
        for (char16_t b = 0x20; b <= 0x7E; ++b) {
            const bool sameKey = keys[a - 0x20] == keys[b - 0x20];
            if (sameKey != (foldAscii(static_cast<char>(a)) == foldAscii(static_cast<char>(b)))) return false;
        }
    return true;
}

bool collatorFoldsPrintableAscii(const icu::Collator& collator) {
    return settingsKeepAsciiApart(collator) && nothingTailoredContractedOrExpanded(collator) &&
           characterKeysFoldCase(collator);
}

// The collation elements of `text` in order, as the collator's own iterator
// gives them: the old 32-bit form, the top 16 bits of the primary weight in
// the top half and the top byte of the secondary below them, an element
// too wide for that followed by a continuation that `each` is not given.
// `each` returns false to stop; false too when ICU fails.
template <class Each>
bool forEachElement(const icu::RuleBasedCollator& rules, std::u16string_view text, Each&& each) {
    const icu::UnicodeString string(false, text.data(), static_cast<int32_t>(text.size()));
    const std::unique_ptr<icu::CollationElementIterator> elements(rules.createCollationElementIterator(string));
    if (!elements) return false;
    UErrorCode status = U_ZERO_ERROR;
    for (;;) {
        const int32_t element = elements->next(status);
        if (U_FAILURE(status)) return false;
        if (element == icu::CollationElementIterator::NULLORDER) return true;
        constexpr std::uint32_t continuation = 0xC0;
        if ((static_cast<std::uint32_t>(element) & continuation) == continuation) continue;
        if (!each(static_cast<std::uint32_t>(element))) return true;
    }
}

constexpr std::uint32_t primaryTop(std::uint32_t element) { return element >> 16; }
constexpr std::uint32_t secondaryTop(std::uint32_t element) { return (element >> 8) & 0xFF; }

}  // namespace

// Two texts are equal at the secondary level exactly when the primary
// weights of their collation elements, zeros left out, are the same
// sequence, and so are their secondary weights. A text with a weight that
// no printable ASCII character has can then equal no text made of them.
IdentifierCollator::AsciiWeights IdentifierCollator::asciiWeightsOf(const icu::Collator& collator) {
    AsciiWeights weights;
    if (!collatorFoldsPrintableAscii(collator)) return weights;
    const auto& rules = dynamic_cast<const icu::RuleBasedCollator&>(collator);
    for (char16_t c = 0x20; c <= 0x7E; ++c) {
        const bool read = forEachElement(rules, std::u16string_view(&c, 1), [&](std::uint32_t element) {
            weights.primaries.set(primaryTop(element));
            weights.secondaries.set(secondaryTop(element));
            return true;
        });
        if (!read) return AsciiWeights{};
    }
    weights.folds = true;
    return weights;
}

namespace {

// Per-thread scratch space for the key computation.
struct Scratch {
    std::u16string text;
};
thread_local Scratch scratch;

}  // namespace

bool IdentifierCollator::tellsDottedIApart() const {
    const std::string_view language = std::string_view(locale_).substr(0, locale_.find_first_of("_-.@"));
    return language == "tr" || language == "az";
}

std::string userCollationLocale() {
    for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return icuLocaleName(value);
    }
    return {};
}

const IdentifierCollator& IdentifierCollator::forUserLocale() {
    static const IdentifierCollator collator(userCollationLocale(), TextCodec::forUserLocale());
    return collator;
}

IdentifierCollator::IdentifierCollator(const std::string& locale, const TextCodec& codec)
    : locale_(icuLocaleName(locale)), codec_(codec) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale icuLocale = locale_.empty() ? icu::Locale::getRoot() : icu::Locale(locale_.c_str());
    collator_.reset(icu::Collator::createInstance(icuLocale, status));
    if (U_FAILURE(status) || !collator_) {
        status = U_ZERO_ERROR;
        collator_.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    if (U_FAILURE(status) || !collator_) throw std::runtime_error("no collator available");
    collator_->setStrength(icu::Collator::SECONDARY);
    // The collator is used from several threads at once anyway; it is not
    // changed after this.
    const icu::Collator& settled = *collator_;
    try {
        asciiWeights_ = std::async(std::launch::async, [&settled] { return asciiWeightsOf(settled); }).share();
    } catch (const std::system_error&) {
        // No thread to be had: asked here and now.
        std::promise<AsciiWeights> answer;
        answer.set_value(asciiWeightsOf(settled));
        asciiWeights_ = answer.get_future().share();
    }
}

IdentifierCollator::~IdentifierCollator() {
    if (asciiWeights_.valid()) asciiWeights_.wait();
}

bool IdentifierCollator::differsFromPrintableAscii(std::string_view bytes, const TextCodec& codec) const {
    const AsciiWeights& ascii = asciiWeights_.get();
    if (!ascii.folds) return false;
    codec.decodeEscaped(bytes, scratch.text);
    bool differs = false;
    const bool read = forEachElement(static_cast<const icu::RuleBasedCollator&>(*collator_), scratch.text,
                                     [&](std::uint32_t element) {
                                         const std::uint32_t primary = primaryTop(element);
                                         const std::uint32_t secondary = secondaryTop(element);
                                         differs = (primary != 0 && !ascii.primaries[primary]) ||
                                                   (secondary != 0 && !ascii.secondaries[secondary]);
                                         return !differs;
                                     });
    return read && differs;
}

bool IdentifierCollator::equal(std::string_view a, std::string_view b) const {
    return equal(a, codec_, b, codec_);
}

bool IdentifierCollator::equal(std::string_view a, const TextCodec& codecA, std::string_view b,
                               const TextCodec& codecB) const {
    if (a == b && &codecA == &codecB) return true;
    std::u16string ua = codecA.decodeEscaped(a);
    std::u16string ub = codecB.decodeEscaped(b);
    UErrorCode status = U_ZERO_ERROR;
    return collator_->compare(ua.data(), static_cast<int32_t>(ua.size()), ub.data(),
                              static_cast<int32_t>(ub.size()), status) == UCOL_EQUAL;
}

void IdentifierCollator::sortKey(std::string_view bytes, std::string& key) const {
    sortKey(bytes, codec_, key);
}

void IdentifierCollator::sortKey(std::string_view bytes, const TextCodec& codec, std::string& key) const {
    codec.decodeEscaped(bytes, scratch.text);
    if (key.size() < 64) key.resize(64);
    for (;;) {
        int32_t needed = collator_->getSortKey(scratch.text.data(),
                                               static_cast<int32_t>(scratch.text.size()),
                                               reinterpret_cast<uint8_t*>(key.data()),
                                               static_cast<int32_t>(key.size()));
        if (needed <= static_cast<int32_t>(key.size())) {
            key.resize(static_cast<std::size_t>(needed));
            return;
        }
        key.resize(static_cast<std::size_t>(needed));
    }
}

}  // namespace torvel::platform
