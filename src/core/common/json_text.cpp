// SPDX-License-Identifier: MIT
#include "common/json_text.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace olvar {

namespace {

// What each byte becomes: 0 for itself, the letter of its two-character escape, or 'u' for the
// six-character \u00XX.
constexpr std::array<char, 256> kEscapes = [] {
    std::array<char, 256> escapes{};
    for (int c = 0; c < 0x20; ++c) escapes[static_cast<std::size_t>(c)] = 'u';
    escapes['"'] = '"';
    escapes['\\'] = '\\';
    escapes['\n'] = 'n';
    escapes['\r'] = 'r';
    escapes['\t'] = 't';
    return escapes;
}();

// Whether any of eight bytes needs an escape, tested a word at a time: most of a long text needs
// none, and an exported log is hundreds of megabytes of it.
bool anyNeedsEscape(std::uint64_t bytes) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    const auto hasZeroByte = [](std::uint64_t v) { return ((v - kOnes) & ~v & kHighs) != 0; };
    const bool control = ((bytes - kOnes * 0x20) & ~bytes & kHighs) != 0;
    return control || hasZeroByte(bytes ^ (kOnes * '"')) || hasZeroByte(bytes ^ (kOnes * '\\'));
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
    static constexpr std::string_view kHex = "0123456789abcdef";
    // Room for every byte as a two-character escape and the quotes; a six-character escape
    // makes its own room.
    const std::size_t start = out.size();
    out.resize(start + text.size() * 2 + 2);
    char* to = out.data() + start;
    *to++ = '"';
    const std::size_t size = text.size();
    std::size_t i = 0;
    // Where the bytes are next tested a word at a time: after a word that needs an escape, its
    // bytes go one by one.
    std::size_t byByteUntil = 0;
    while (i < size) {
        if (i >= byByteUntil && i + 8 <= size) {
            std::uint64_t bytes = 0;
            std::memcpy(&bytes, text.data() + i, sizeof bytes);
            if (!anyNeedsEscape(bytes)) {
                std::memcpy(to, &bytes, sizeof bytes);
                to += 8;
                i += 8;
                continue;
            }
            byByteUntil = i + 8;
        }
        const auto c = static_cast<unsigned char>(text[i++]);
        const char escape = kEscapes[c];
        if (escape != 'u') {
            // Without a branch on whether to escape, which a text of RTF would keep mistaking:
            // the second byte is written either way, within the room made for it.
            to[0] = escape != 0 ? '\\' : static_cast<char>(c);
            to[1] = escape;
            to += escape != 0 ? 2 : 1;
        } else {
            const auto written = static_cast<std::size_t>(to - out.data());
            out.resize(out.size() + 4);
            to = out.data() + written;
            for (const char sign : {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xf]}) *to++ = sign;
        }
    }
    *to++ = '"';
    out.resize(static_cast<std::size_t>(to - out.data()));
}

std::string jsonString(std::string_view text) {
    std::string out;
    appendJsonString(out, text);
    return out;
}

}  // namespace olvar
