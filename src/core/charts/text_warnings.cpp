// SPDX-License-Identifier: MIT
#include "charts/text_warnings.h"

namespace olvar {

namespace {

// Walks a chart text once, left to right, counting open groups and stepping over escapes. The
// first problem met ends the walk; unclosed groups can only be told at the end.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::optional<std::string> rtfTextWarning(std::string_view text) {
    long depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            if (i + 1 < text.size() && !isLetter(text[i + 1])) {
                ++i;  // \\ \{ \} and the other control symbols
                continue;
            }
            std::size_t end = i + 1;
            while (end < text.size() && isLetter(text[end])) ++end;
            // The word ends at the first non-letter, so "\bin5" matches and "\bingo" does not.
            if (text.substr(i + 1, end - i - 1) == "bin") {
                return std::string(
                    "the text holds \\bin, which takes the bytes after it as binary "
                    "data and hides the rest of the result: remove it");
            }
            // Leaves i on the word's last letter, so the loop goes on with the character after it,
            // which may be a brace.
            i = end - 1;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            // Checked at each brace: "}{" balances overall but is still reported.
            if (--depth < 0) {
                return std::string(
                    "the text closes a group with } that it did not open, which "
                    "ends the result early: remove the } or write it as \\}");
            }
        }
    }
    if (depth > 0) {
        return "the text opens " + std::to_string(depth) + (depth == 1 ? " group" : " groups") +
               " with { that it does not close, which carries its formatting into the rest of "
               "the result: add the missing } or write a brace as \\{";
    }
    return std::nullopt;
}

}  // namespace olvar
