// Which of 64 bytes are of interest, as the bits of one word (bit i for the
// byte at p + i): the passes over every byte of a file look at a block at a
// time and then walk its set bits, so their work follows what they look for
// instead of guessing where the next one falls.
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace torvel::platform {

// The bytes that end a line in a file: '\r', '\n' and NUL.
inline std::uint64_t lineEndsIn64(const char* p) {
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), nul = _mm_setzero_si128();
    std::uint64_t ends = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)),
                                          _mm_cmpeq_epi8(bytes, nul));
        ends |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(hits))} << (16 * i);
    }
    return ends;
#else
    std::uint64_t ends = 0;
    for (int i = 0; i < 64; ++i)
        ends |= std::uint64_t{p[i] == '\n' || p[i] == '\r' || p[i] == '\0'} << i;
    return ends;
#endif
}

// The bytes that are not ASCII: their high bit is set.
inline std::uint64_t nonAsciiIn64(const char* p) {
#if defined(__SSE2__)
    std::uint64_t high = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        high |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(bytes))} << (16 * i);
    }
    return high;
#else
    std::uint64_t high = 0;
    for (int i = 0; i < 64; ++i) high |= std::uint64_t{(static_cast<unsigned char>(p[i]) & 0x80) != 0} << i;
    return high;
#endif
}

}  // namespace torvel::platform
