/*
 * Hashes a file in blocks of 64 KB, so memory use doesn't grow with its size.
 */
#include "log/file_hash.h"

#include <nettle/sha2.h>

#include <array>
#include <fstream>
#include <string_view>

namespace olvar::log {

std::string sha256OfFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    sha256_ctx context;
    sha256_init(&context);
    std::array<char, 65536> buffer;
    // The last, short read sets the fail state but still delivers bytes, which gcount reveals:
    // 70000 bytes arrive as 65536 and then 4464.
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
        sha256_update(&context, static_cast<std::size_t>(in.gcount()),
                      reinterpret_cast<const std::uint8_t*>(buffer.data()));
        if (in.eof()) break;
    }
    // Reaching the end is normal; only a real read error discards the hash.
    if (in.bad()) return {};
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest;
    sha256_digest(&context, digest.size(), digest.data());
    static constexpr std::string_view kHex = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : digest) {
        // High half first, so 0xAF becomes "af".
        hex += kHex[byte >> 4];
        hex += kHex[byte & 0xf];
    }
    return hex;
}

}  // namespace olvar::log
