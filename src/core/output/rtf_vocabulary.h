// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// The RTF the result documents are written in, in one place: the tables every document starts
// with and the few control words the bodies are composed of.
namespace olvar::rtf_words {

// Font and colour tables, then the default language and a plain paragraph in font 2; the font
// size follows.
inline constexpr std::string_view kDocumentStart =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}"
    "{\\f1\\froman\\fcharset2 Symbol;}{\\f2\\fswiss MS Sans Serif;}}\r\n"
    "{\\colortbl\\red0\\green0\\blue0;}\r\n"
    "\\deflang1033\\pard\\plain\\f2";

// The body's size, 8.5 points, and the printed size, 12 points, in half-points.
inline constexpr std::string_view kBodySize = "\\fs17";
inline constexpr std::string_view kPrintSize = "\\fs24";

inline constexpr std::string_view kBold = "\\b ";
// Back to plain text of the body style.
inline constexpr std::string_view kBodyStyle = "\\plain\\f2\\fs17 ";
inline constexpr std::string_view kParagraph = "\\par ";
inline constexpr std::string_view kUnderline = "\\ul ";

// The document's end: a paragraph break after a line end, and the closing brace.
inline constexpr std::string_view kDocumentEnd = "\r\n\\par }";

}  // namespace olvar::rtf_words
