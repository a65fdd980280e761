// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

namespace olvar::rtf {

// Windows code pages the reader knows. Any other number reads as 1252.
inline constexpr int kDefaultCodePage = 1252;

// The code page that a font's \fcharset stands for; 0 when the charset says nothing of its own
// (the document's \ansicpg then applies). The symbol charset gives kSymbolCodePage.
int codePageForCharset(int charset);

// A pseudo code page for symbol fonts (\fcharset2): bytes map through the Symbol encoding.
inline constexpr int kSymbolCodePage = 42;

// True when bytes of the code page can be decoded; otherwise 1252 stands in.
bool isKnownCodePage(int codePage);

// Appends the UTF-8 form of one byte in the code page (an unknown code page reads as 1252).
// Bytes with no character in the code page give U+FFFD.
void appendByte(std::string& out, unsigned char byte, int codePage);

// Appends the UTF-8 form of a code point (a lone surrogate or a value past U+10FFFF gives U+FFFD).
void appendCodePoint(std::string& out, char32_t codePoint);

// The most bytes encodeUtf8 writes.
inline constexpr std::size_t kMaxUtf8Bytes = 4;

// Writes the UTF-8 form of a code point to out, as appendCodePoint appends it, and gives the
// number of bytes written.
inline std::size_t encodeUtf8(char32_t c, char* out) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (c >> 12));
        out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (c >> 18));
    out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

}  // namespace olvar::rtf
