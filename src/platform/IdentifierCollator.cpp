#include "platform/IdentifierCollator.h"

#include "platform/TextCodec.h"

#include <cstdlib>
#include <stdexcept>

#include <unicode/coll.h>
#include <unicode/locid.h>

namespace torvel::platform {

namespace {

std::string icuLocaleName(std::string name) {
    // "de_DE.UTF-8@euro" -> "de_DE"
    if (auto at = name.find('@'); at != std::string::npos) name.erase(at);
    if (auto dot = name.find('.'); dot != std::string::npos) name.erase(dot);
    if (name == "C" || name == "POSIX") name.clear();
    return name;
}

// Per-thread scratch space for the key computation.
struct Scratch {
    std::u16string text;
};
thread_local Scratch scratch;

}  // namespace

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
}

IdentifierCollator::~IdentifierCollator() = default;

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
