// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "editing/chart_place.h"

namespace olvar::editing {

// A code an author can put into a text, and what it means in this kind of chart.
struct TextCode {
    std::string code;     // as written: "!W", "\\first\\second"
    std::string meaning;  // "the water source chart", "winter"
};

// The link letters of the kind: in an encounter chart the charts a link rolls on (and C, a
// weather change); in a weather chart the seasons an item is drawn from instead.
std::vector<TextCode> linkCodes(FileKind kind);

// Bold, italic and underline as the chart format writes them: a group "{\b ...}" around the
// selected characters, so that the formatting ends with them and the text's end stays a plain
// word or a group.
enum class Emphasis { Bold, Italic, Underline };

struct EditedText {
    std::string text;
    std::size_t cursor = 0;  // where the cursor goes, a byte index into text
};

// Puts the selected bytes [from, to) of the text into an emphasis group; an empty selection
// gets an empty group with the cursor inside it, ready for typing. Indices are UTF-8 byte
// offsets and are clamped to the text.
EditedText applyEmphasis(const std::string& text, std::size_t from, std::size_t to,
                         Emphasis emphasis);

// Puts a link at the start of the text (a link counts only there), in place of a link the text
// began with; in a text of alternatives, at the start of the alternative the cursor is in.
EditedText insertLink(const std::string& text, std::size_t cursor, const std::string& code);

// Makes the text into two alternatives, "\first\second": the text so far becomes the first, the
// cursor is placed at the start of an empty second.
EditedText makeAlternatives(const std::string& text);

}  // namespace olvar::editing
