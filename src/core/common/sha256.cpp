// SPDX-License-Identifier: MIT
#include "common/sha256.h"

#include <nettle/sha2.h>

#include <array>
#include <cstdint>

namespace olvar {

// Hashes the whole input in a single init, update and digest pass through Nettle, then spells the
// 32 digest bytes as 64 characters.
std::string sha256Hex(std::string_view bytes) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest;
    sha256_digest(&context, digest.size(), digest.data());
    static constexpr std::string_view kHex = "0123456789abcdef";
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (const std::uint8_t byte : digest) {
        // High half first; 0x0a gives "0a", keeping its zero.
        hex += kHex[byte >> 4];
        hex += kHex[byte & 0xf];
    }
    return hex;
}

}  // namespace olvar
