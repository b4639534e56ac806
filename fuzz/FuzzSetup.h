// What both fuzz targets share: a few character sets and collation locales,
// chosen by one byte of the input, so that every way the data layer reads 8-bit
// text (UTF-8, a single-byte table, a multi-byte set by way of ICU) is fuzzed.
#pragma once

#include "platform/IdentifierCollator.h"
#include "platform/TextCodec.h"

#include <cstdint>

namespace torvel::fuzz {

struct Setup {
    const platform::TextCodec& codec;
    const platform::IdentifierCollator& collator;
};

// One of the setups, built on first use and kept: collators are slow to open.
const Setup& setupFor(std::uint8_t choice);

}  // namespace torvel::fuzz
