// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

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
    Token readBackslash(Token token);

    std::string_view input_;
    std::size_t pos_ = 0;
    // Lines are counted where line ends are passed, never byte by byte: a column is the
    // distance from the start of its line.
    int line_ = 1;
    std::size_t lineStart_ = 0;
};

}  // namespace olvar::rtf
