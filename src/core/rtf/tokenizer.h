// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define OLVAR_RTF_SCAN_SSE2 1
#endif

namespace olvar::rtf {

// One lexical piece of an RTF byte stream.
struct Token {
    enum class Kind {
        GroupOpen,      // {
        GroupClose,     // }
        ControlWord,    // \word or \wordN; text holds the letters
        ControlSymbol,  // \ and one non-letter; symbol holds it
        HexByte,        // \'hh; byte holds the value
        Binary,         // the data of \binN; text holds the bytes
        Text,           // a run of plain bytes (no braces, backslashes or line ends)
        End,            // end of input; every stream ends with exactly one
    };
    Kind kind = Kind::End;
    std::string_view text;
    int parameter = 0;
    bool hasParameter = false;
    char symbol = 0;
    unsigned char byte = 0;
    bool pastAscii = false;  // Text: whether a byte of it is past ASCII
    // ControlWord: its first eight letters, the first in the lowest byte, the rest zero.
    std::uint64_t wordKey = 0;
    int line = 1;    // where the token starts, counted from 1
    int column = 1;  // in bytes, counted from 1
};

// Longest control word the format allows; longer ones are read whole but match no known word.
inline constexpr std::size_t kMaxWordLetters = 32;
// Digits that make up a parameter; a longer parameter saturates. Parameters are kept within the
// range of int.
inline constexpr int kMaxParameterDigits = 10;

// Splits RTF bytes into tokens in one pass. Never reads past the end of its input.
class Tokenizer {
  public:
    explicit Tokenizer(std::string_view input) : input_(input) {}

    Token next();

    // The offset of the first byte not yet read.
    std::size_t position() const { return pos_; }

  private:
    void advance(std::size_t count);
    void passLineEnd();
    void readBackslash(Token& token);

    std::string_view input_;
    std::size_t pos_ = 0;
    // Lines are counted where line ends are passed, never byte by byte: a column is the
    // distance from the start of its line.
    int line_ = 1;
    std::size_t lineStart_ = 0;
};

// Defined here, so that the reader's loop takes its tokens without a call each.
namespace tokenizer_detail {

inline bool isLetter(char c) {
    // Setting the bit 0x20 turns A-Z into a-z, and nothing else into a-z.
    return static_cast<unsigned char>((static_cast<unsigned char>(c) | 0x20u) - 'a') < 26u;
}
inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

inline int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The bytes that end a run of text.
constexpr std::array<bool, 256> kTextStops = [] {
    std::array<bool, 256> stops{};
    for (const unsigned char c : {'{', '}', '\\', '\r', '\n'}) stops[c] = true;
    return stops;
}();

// The offset of the first byte from `from` on that ends a run of text (the input's size when
// none does), and in pastAscii whether a byte before it is past ASCII. Sixteen bytes at a time
// where the machine allows; never reads past the end of the input.
[[gnu::always_inline]] inline std::size_t textRunEnd(std::string_view input, std::size_t from,
                                                     bool& pastAscii) {
    const char* const data = input.data();
    const std::size_t size = input.size();
    std::size_t i = from;
    unsigned high = 0;
#ifdef OLVAR_RTF_SCAN_SSE2
    const __m128i open = _mm_set1_epi8('{');
    const __m128i close = _mm_set1_epi8('}');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    const __m128i lineFeed = _mm_set1_epi8('\n');
    for (; i + 16 <= size; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const __m128i stops =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, open), _mm_cmpeq_epi8(bytes, close)),
                         _mm_or_si128(_mm_cmpeq_epi8(bytes, backslash),
                                      _mm_or_si128(_mm_cmpeq_epi8(bytes, carriageReturn),
                                                   _mm_cmpeq_epi8(bytes, lineFeed))));
        const auto stopMask = static_cast<unsigned>(_mm_movemask_epi8(stops));
        const auto highMask = static_cast<unsigned>(_mm_movemask_epi8(bytes));
        if (stopMask != 0) {
            const int at = std::countr_zero(stopMask);
            pastAscii = (high | (highMask & ((1u << at) - 1u))) != 0;
            return i + static_cast<std::size_t>(at);
        }
        high |= highMask;
    }
#endif
    for (; i < size; ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        if (kTextStops[c]) break;
        high |= c & 0x80u;
    }
    pastAscii = high != 0;
    return i;
}

// The number of ASCII letters from `from` on, and in key the first eight of them packed as
// Token::wordKey packs them. Sixteen bytes at a time where the machine allows.
[[gnu::always_inline]] inline std::size_t letterRun(std::string_view input, std::size_t from,
                                                    std::uint64_t& key) {
    const char* const data = input.data();
    const std::size_t size = input.size();
#ifdef OLVAR_RTF_SCAN_SSE2
    if (from + 16 <= size) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from));
        // Bytes past ASCII compare as negative: never letters.
        const __m128i lower = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
        const __m128i letters = _mm_and_si128(_mm_cmpgt_epi8(lower, _mm_set1_epi8('a' - 1)),
                                              _mm_cmplt_epi8(lower, _mm_set1_epi8('z' + 1)));
        const auto others = ~static_cast<unsigned>(_mm_movemask_epi8(letters));
        const auto count = static_cast<std::size_t>(std::countr_zero(others));
        if (count < 16) {
            // This machine is little-endian: the first byte is the lowest, as in the key.
            std::uint64_t first = 0;
            std::memcpy(&first, data + from, sizeof first);
            key = count >= 8 ? first : first & ((std::uint64_t{1} << (8 * count)) - 1);
            return count;
        }
    }
#endif
    std::size_t i = from;
    key = 0;
    for (std::size_t shift = 0; i < size && isLetter(data[i]); ++i, shift += 8)
        if (shift < 64) key |= std::uint64_t{static_cast<unsigned char>(data[i])} << shift;
    return i - from;
}

}  // namespace tokenizer_detail

// Moves over bytes that hold no line feed, never past the end.
inline void Tokenizer::advance(std::size_t count) {
    pos_ += count;
}

// Moves over the line feed at the current position.
inline void Tokenizer::passLineEnd() {
    ++pos_;
    ++line_;
    lineStart_ = pos_;
}

[[gnu::always_inline]] inline Token Tokenizer::next() {
    for (;;) {
        Token token;
        token.line = line_;
        token.column = static_cast<int>(pos_ - lineStart_) + 1;
        if (pos_ >= input_.size()) {
            return token;  // End, again and again if asked
        }
        const char c = input_[pos_];
        switch (c) {
            case '{':
                token.kind = Token::Kind::GroupOpen;
                advance(1);
                return token;
            case '}':
                token.kind = Token::Kind::GroupClose;
                advance(1);
                return token;
            case '\r':
                advance(1);  // line ends in RTF carry no meaning
                continue;
            case '\n':
                passLineEnd();
                continue;
            case '\\':
                readBackslash(token);
                return token;
            default: {
                const std::size_t start = pos_;
                const std::size_t end =
                    tokenizer_detail::textRunEnd(input_, start, token.pastAscii);
                token.kind = Token::Kind::Text;
                token.text = std::string_view(input_.data() + start, end - start);
                advance(end - start);
                return token;
            }
        }
    }
}

// Reads what follows a backslash into token, whose place is already set.
[[gnu::always_inline]] inline void Tokenizer::readBackslash(Token& token) {
    advance(1);  // the backslash
    if (pos_ >= input_.size()) {
        // A backslash at the very end stands for nothing.
        token.kind = Token::Kind::End;
        return;
    }
    const char c = input_[pos_];
    if (!tokenizer_detail::isLetter(c)) {
        if (c == '\'') {
            advance(1);
            const int high = pos_ < input_.size() ? tokenizer_detail::hexValue(input_[pos_]) : -1;
            const int low =
                pos_ + 1 < input_.size() ? tokenizer_detail::hexValue(input_[pos_ + 1]) : -1;
            if (high < 0 || low < 0) {
                // A \' without two hex digits gives no character; what follows reads as usual.
                token.kind = Token::Kind::ControlSymbol;
                token.symbol = '\'';
                return;
            }
            advance(2);
            token.kind = Token::Kind::HexByte;
            token.byte = static_cast<unsigned char>(high * 16 + low);
            return;
        }
        token.kind = Token::Kind::ControlSymbol;
        token.symbol = c;
        if (c == '\n')
            passLineEnd();
        else
            advance(1);
        return;
    }

    const char* const data = input_.data();
    const std::size_t size = input_.size();
    const std::size_t start = pos_;
    std::uint64_t key = 0;
    std::size_t i = start + tokenizer_detail::letterRun(input_, start, key);
    token.wordKey = key;
    token.kind = Token::Kind::ControlWord;
    token.text = std::string_view(data + start, i - start);

    bool negative = false;
    if (i + 1 < size && data[i] == '-' && tokenizer_detail::isDigit(data[i + 1])) {
        negative = true;
        ++i;
    }
    if (i < size && tokenizer_detail::isDigit(data[i])) {
        std::int64_t value = 0;
        int digits = 0;
        for (; i < size && tokenizer_detail::isDigit(data[i]); ++i, ++digits) {
            // Past the digit cap the value only saturates; the digits are still read.
            if (digits < kMaxParameterDigits)
                value = value * 10 + (data[i] - '0');
            else
                value = std::numeric_limits<std::int64_t>::max() / 2;
        }
        if (negative) value = -value;
        value = std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                         std::numeric_limits<int>::max());
        token.parameter = static_cast<int>(value);
        token.hasParameter = true;
    }
    if (i < size && data[i] == ' ') ++i;  // the delimiter space
    advance(i - start);

    constexpr std::uint64_t kBinKey = 'b' | ('i' << 8) | ('n' << 16);
    if (token.text.size() == 3 && key == kBinKey) {
        // The data of \binN is taken whole, never read as RTF; a length past the end takes what
        // is there.
        const std::size_t length = token.hasParameter && token.parameter > 0
                                       ? static_cast<std::size_t>(token.parameter)
                                       : 0;
        const std::size_t available = std::min(length, input_.size() - pos_);
        token.kind = Token::Kind::Binary;
        token.text = std::string_view(data + pos_, available);
        for (std::size_t at = token.text.find('\n'); at != std::string_view::npos;
             at = token.text.find('\n', at + 1)) {
            ++line_;
            lineStart_ = pos_ + at + 1;
        }
        advance(available);
    }
}

}  // namespace olvar::rtf
