// SPDX-License-Identifier: MIT
#include "charts/text_decoding.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace olvar {

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five bytes the code page leaves undefined keep their
// own value, as Windows itself maps them.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The length of the valid UTF-8 sequence at the start of bytes and its code point, or 0 when
// the bytes there are not one (overlong forms, surrogates and values past U+10FFFF included).
std::size_t utf8Sequence(std::string_view bytes, char32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, lowest = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        value = (value << 6) | (byte(i) & 0x3F);
    }
    if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    codePoint = value;
    return length;
}

// The Windows-1252 byte of a character, or -1 when the code page has none (its five undefined
// bytes included).
int windows1252Byte(char32_t codePoint) {
    if (codePoint >= 0xA0 && codePoint <= 0xFF) return static_cast<int>(codePoint);
    for (std::size_t i = 0; i < kWindows1252High.size(); ++i) {
        if (kWindows1252High[i] == codePoint && codePoint > 0xFF) return static_cast<int>(0x80 + i);
    }
    return -1;
}

// \uN followed by its fallback: the Windows-1252 byte as \'hh where there is one (what Word
// writes, and what readers without Unicode, unrtf's text output among them, show), else '?' as
// \'3f: a bare "?" after the number is lost to some readers (pandoc) together with the character
// after it.
void appendUnit(std::string& out, std::uint16_t unit, int fallbackByte) {
    out += "\\u";
    out += std::to_string(static_cast<int>(static_cast<std::int16_t>(unit)));
    static constexpr std::string_view kHex = "0123456789abcdef";
    if (fallbackByte < 0) fallbackByte = '?';
    out += "\\'";
    out += kHex[(fallbackByte >> 4) & 0xF];
    out += kHex[fallbackByte & 0xF];
}

void appendCodePoint(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        if ((codePoint < 0x20 && codePoint != '\t') || codePoint == 0x7F) return;
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x10000) {
        appendUnit(out, static_cast<std::uint16_t>(codePoint), windows1252Byte(codePoint));
    } else {
        const char32_t offset = codePoint - 0x10000;
        appendUnit(out, static_cast<std::uint16_t>(0xD800 + (offset >> 10)), -1);
        appendUnit(out, static_cast<std::uint16_t>(0xDC00 + (offset & 0x3FF)), -1);
    }
}

// Reads the file's bytes code point by code point and hands each to append.
template <typename Append>
std::string decodeBytes(std::string_view bytes, TextEncoding encoding, Append append) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        char32_t codePoint = byte;
        std::size_t length = 1;
        if (byte >= 0x80) {
            if (encoding == TextEncoding::Utf8) {
                length = utf8Sequence(bytes.substr(i), codePoint);
                // Only a file found valid is read as UTF-8; should a stray byte come anyway, it
                // is taken as Windows-1252 rather than lost.
                if (length == 0) length = 1, codePoint = byte;
            }
            if (length == 1 && byte <= 0x9F) codePoint = kWindows1252High[byte - 0x80];
        }
        append(out, codePoint);
        i += length;
    }
    return out;
}

}  // namespace

TextEncoding detectEncoding(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Runs of ASCII are the common case.
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t codePoint = 0;
        const std::size_t length = utf8Sequence(bytes.substr(i), codePoint);
        if (length == 0) return TextEncoding::Windows1252;
        i += length;
    }
    return TextEncoding::Utf8;
}

bool looksLikeUtf16(std::string_view bytes) {
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") return true;
    if (bytes.size() < 4) return false;
    const auto zero = [&](std::size_t i) { return bytes[i] == '\0'; };
    return (zero(1) && zero(3) && !zero(0) && !zero(2)) ||
           (zero(0) && zero(2) && !zero(1) && !zero(3));
}

std::string_view utf8ByteOrderMark(std::string_view bytes) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return bytes.substr(0, 3) == mark ? mark : std::string_view();
}

std::string decodeToRtfAscii(std::string_view bytes, TextEncoding encoding) {
    return decodeBytes(bytes, encoding, appendCodePoint);
}

namespace {

void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace

std::string bytesToUtf8(std::string_view bytes, TextEncoding encoding) {
    return decodeBytes(bytes, encoding, appendUtf8);
}

std::optional<std::string> utf8ToBytes(std::string_view text, TextEncoding encoding,
                                       std::string* missing) {
    if (encoding == TextEncoding::Utf8) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t codePoint = 0;
        std::size_t length = utf8Sequence(text.substr(i), codePoint);
        if (length == 0) length = 1, codePoint = static_cast<unsigned char>(text[i]);
        int byte = codePoint < 0x80 ? static_cast<int>(codePoint) : windows1252Byte(codePoint);
        // The five bytes the code page leaves undefined read back as themselves.
        if (byte < 0 && codePoint >= 0x80 && codePoint <= 0x9F &&
            kWindows1252High[codePoint - 0x80] == codePoint)
            byte = static_cast<int>(codePoint);
        if (byte < 0) {
            if (missing) *missing = std::string(text.substr(i, length));
            return std::nullopt;
        }
        out += static_cast<char>(byte);
        i += length;
    }
    return out;
}

std::string plainTextToRtf(std::string_view utf8) {
    std::string escaped;
    escaped.reserve(utf8.size());
    for (const char c : utf8) {
        if (c == '\\' || c == '{' || c == '}') escaped += '\\';
        escaped += c;
    }
    return decodeToRtfAscii(escaped, TextEncoding::Utf8);
}

}  // namespace olvar
