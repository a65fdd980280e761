// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace olvar {

// How the bytes of a chart file are to be read. A file that is valid UTF-8 throughout is UTF-8;
// any other file is Windows-1252, the code page chart files were written in for years.
enum class TextEncoding { Utf8, Windows1252 };

// Decides the encoding of a whole file once, so every field of it is read the same way.
TextEncoding detectEncoding(std::string_view bytes);

// Whether the bytes look like UTF-16 text (a UTF-16 byte order mark, or ASCII letters with a
// zero byte beside each), which chart files cannot be.
bool looksLikeUtf16(std::string_view bytes);

// The UTF-8 byte order mark some editors put in front of a file, or the empty view.
std::string_view utf8ByteOrderMark(std::string_view bytes);

// Turns the bytes of one field into the ASCII form chart texts are kept in. Chart texts are RTF
// fragments inserted verbatim into RTF documents, so every character outside ASCII becomes the
// RTF escape \uN with a fallback for readers without Unicode (N the signed 16-bit UTF-16 unit,
// two escapes for a character beyond the basic plane). The fallback is the Windows-1252 byte as
// \'hh where the code page has the character, else '?' as \'3f: "é" becomes "\u233\'e9", "ő"
// "\u337\'3f".
// NUL and the other control characters (everything below a blank except tab, and DEL) are
// dropped; they have no meaning in a chart text and would cut a C string short. Line ends never
// reach here: they end fields.
std::string decodeToRtfAscii(std::string_view bytes, TextEncoding encoding);

// Plain UTF-8 text (a chart's file name, typed hours, a date) as RTF text: backslashes and braces
// escaped, so that "{Draft}.oen" cannot break a document, the rest as decodeToRtfAscii gives it.
std::string plainTextToRtf(std::string_view utf8);

// The bytes of a field as UTF-8, for showing and editing them as the author wrote them; every
// byte is kept (control characters too), a stray byte of a UTF-8 file read as Windows-1252.
std::string bytesToUtf8(std::string_view bytes, TextEncoding encoding);

// UTF-8 text as the bytes of a file in the encoding. For Windows-1252, the first character the
// code page has no byte for ends the conversion: nothing is given, and *missing (when given)
// holds that character in UTF-8.
std::optional<std::string> utf8ToBytes(std::string_view text, TextEncoding encoding,
                                       std::string* missing = nullptr);

}  // namespace olvar
