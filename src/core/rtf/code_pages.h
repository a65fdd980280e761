// SPDX-License-Identifier: MIT
#pragma once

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

}  // namespace olvar::rtf
