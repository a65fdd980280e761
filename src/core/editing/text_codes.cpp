// SPDX-License-Identifier: MIT
#include "editing/text_codes.h"

#include <algorithm>
#include <cctype>

namespace olvar::editing {

// Lists the link codes for a kind of chart and makes the text edits that add emphasis, links and
// alternatives. The same letter can differ by kind, as "!W" is water source in one list and winter
// in the other. Each edit leaves its input alone and returns a new text with the cursor's byte
// index in it. The form makeAlternatives builds is the one insertLink splits to find where a link
// goes.
std::vector<TextCode> linkCodes(FileKind kind) {
    if (kind == FileKind::Weather) {
        return {{"!SP", "spring: the item is drawn from the spring chart"},
                {"!SU", "summer: the item is drawn from the summer chart"},
                {"!A", "autumn: the item is drawn from the autumn chart (also !F)"},
                {"!W", "winter: the item is drawn from the winter chart"}};
    }
    return {{"!S", "the social/culture chart"},
            {"!V", "the vegetation chart"},
            {"!W", "the water source chart"},
            {"!T", "the terrain chart"},
            {"!M", "the universal monsters chart"},
            {"!U", "the universal animals chart"},
            {"!C", "a weather change and a report of the current season"}};
}

EditedText applyEmphasis(const std::string& text, std::size_t from, std::size_t to,
                         Emphasis emphasis) {
    // The start is clamped first because it is the lower bound for the end; an end before the
    // start becomes an empty selection.
    from = std::min(from, text.size());
    to = std::clamp(to, from, text.size());
    // The trailing space ends the RTF control word, which would otherwise run into the selected
    // letters.
    const char* word = emphasis == Emphasis::Bold     ? "\\b "
                       : emphasis == Emphasis::Italic ? "\\i "
                                                      : "\\ul ";
    const std::string open = std::string("{") + word;
    EditedText edited;
    edited.text =
        text.substr(0, from) + open + text.substr(from, to - from) + "}" + text.substr(to);
    // Just before the closing brace: "cat" fully selected in bold becomes "{\b cat}" with the
    // cursor at 7.
    edited.cursor = from + open.size() + (to - from);
    return edited;
}

EditedText insertLink(const std::string& text, std::size_t cursor, const std::string& code) {
    // The alternative the cursor is in: "\first\second" has its split at the second backslash.
    std::size_t start = 0;
    std::size_t end = text.size();
    if (!text.empty() && text.front() == '\\') {
        const std::size_t split = text.find('\\', 1);
        // A cursor right before the second backslash still belongs to the first alternative.
        if (split != std::string::npos && cursor > split) {
            start = split + 1;
        } else {
            start = 1;
            if (split != std::string::npos) end = split;
        }
    }
    std::size_t keep = start;
    // A link already there is replaced: "!" and its letter, or a season's "!SP" or "!SU".
    const auto upper = [&](std::size_t i) {
        // Giving '\0' from end on keeps the lookahead from reading into the other alternative.
        return i < end ? static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])))
                       : '\0';
    };
    if (keep < end && text[keep] == '!') {
        keep += keep + 1 < end ? 2 : 1;
        if (upper(keep - 1) == 'S' && (upper(keep) == 'P' || upper(keep) == 'U')) ++keep;
    }
    EditedText edited;
    // In "\!W\!T" with the cursor at 5, start is 4 and keep is 6, so inserting "!V" gives
    // "\!W\!V".
    edited.text = text.substr(0, start) + code + text.substr(keep);
    edited.cursor = start + code.size();
    return edited;
}

EditedText makeAlternatives(const std::string& text) {
    EditedText edited;
    // A text that already has two alternatives comes back unchanged, with the cursor at its end.
    if (!text.empty() && text.front() == '\\' && text.find('\\', 1) != std::string::npos) {
        edited.text = text;
        edited.cursor = text.size();
        return edited;
    }
    edited.text = "\\" + text + "\\";
    edited.cursor = edited.text.size();
    return edited;
}

}  // namespace olvar::editing
