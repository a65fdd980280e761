// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace olvar::rtf {

// The font family classes of the font table (\fnil, \froman, \fswiss, ...).
enum class FontFamily { Nil, Roman, Swiss, Modern, Script, Decor, Tech, Bidi };

// One font table entry.
struct Font {
    std::string name;
    FontFamily family = FontFamily::Nil;
    int charset = -1;  // -1 when the entry gives none
    int codePage = 0;  // \cpg, 0 when the entry gives none
    bool isSymbol() const { return charset == 2; }
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Colour&) const = default;
};

// The character format of a run of text as the sink sees it.
struct CharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int halfPoints = 24;
    const Font* font = nullptr;    // nullptr when the document names no such font
    std::optional<Colour> colour;  // empty means the automatic colour
    bool operator==(const CharFormat&) const = default;
};

enum class Alignment { Left, Centre, Right, Justify };

struct TabStop {
    enum class Kind { Left, Centre, Right, Decimal };
    int twips = 0;
    Kind kind = Kind::Left;
    bool operator==(const TabStop&) const = default;
};

// The format of a paragraph, lengths in twips.
struct ParagraphFormat {
    Alignment alignment = Alignment::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0;
    std::vector<TabStop> tabStops;  // in the order given
    bool operator==(const ParagraphFormat&) const = default;
};

// Receives the visible content of a document in reading order.
class Sink {
  public:
    virtual ~Sink() = default;
    // The default tab width (\deftab), when the document gives one.
    virtual void defaultTabWidth(int /*twips*/) {}
    // UTF-8 text, never empty; tabs come as '\t'.
    virtual void text(std::string_view utf8, const CharFormat& format) = 0;
    // A line break inside a paragraph (\line).
    virtual void lineBreak(const CharFormat& format) = 0;
    // The end of a paragraph (\par) with the format it had and the character format of its mark
    // (which sizes an empty paragraph).
    virtual void paragraphEnd(const ParagraphFormat& format, const CharFormat& mark) = 0;
    // The end of the document; format is that of the last, unfinished paragraph.
    virtual void documentEnd(const ParagraphFormat& format) = 0;
};

}  // namespace olvar::rtf
