// What the fuzz targets share: a few character sets and collation locales,
// chosen by one byte of the input, so that every way the data layer reads 8-bit
// text (UTF-8, a single-byte table, a multi-byte set by way of ICU) is fuzzed.
#pragma once

#include "platform/IdentifierCollator.h"
#include "platform/TextCodec.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace torvel::fuzz {

struct Setup {
    const platform::TextCodec& codec;
    const platform::IdentifierCollator& collator;
};

// One of the setups, built on first use and kept: collators are slow to open.
const Setup& setupFor(std::uint8_t choice);

// A fresh folder under $TMPDIR, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void writeFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace torvel::fuzz
