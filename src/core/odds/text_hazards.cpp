// SPDX-License-Identifier: MIT
#include "odds/text_hazards.h"

#include <array>

#include "rtf/tokenizer.h"

namespace olvar::odds {

namespace {

// Bold, italic and underline, in that order.
enum Style : std::size_t { kBold, kItalic, kUnderline, kStyleCount };
using Styles = std::array<bool, kStyleCount>;
// Indexed by Style, so the order must follow the enum.
constexpr std::array<const char*, kStyleCount> kStyleNames{"bold", "italic", "underline"};

void applyWord(const rtf::Token& token, Styles& styles) {
    const std::string_view word = token.text;
    // RTF toggles: \b and \b1 turn bold on, \b0 turns it off.
    const bool on = !token.hasParameter || token.parameter != 0;
    if (word == "b") styles[kBold] = on;
    if (word == "i") styles[kItalic] = on;
    if (word == "ul") styles[kUnderline] = on;
    if (word == "ulnone") styles[kUnderline] = false;
    if (word == "plain") styles = Styles{};
}

}  // namespace

std::vector<std::string> textHazards(std::string_view text, bool tagged) {
    std::vector<std::string> found;
    rtf::Tokenizer tokenizer(text);
    // One entry per open group. The first stands for text outside all braces and is never popped,
    // so front() and back() are always valid.
    std::vector<Styles> groups{Styles{}};
    bool unbalanced = false;
    bool binary = false;
    rtf::Token last;
    for (rtf::Token token = tokenizer.next(); token.kind != rtf::Token::Kind::End;
         token = tokenizer.next()) {
        switch (token.kind) {
            case rtf::Token::Kind::GroupOpen:
                // A group inherits the current styles, and closing it drops its changes: "{\b x}"
                // leaves the outer level not bold.
                groups.push_back(groups.back());
                break;
            case rtf::Token::Kind::GroupClose:
                // A closing brace with no open group is only noted; popping here would empty the
                // stack.
                if (groups.size() == 1)
                    unbalanced = true;
                else
                    groups.pop_back();
                break;
            case rtf::Token::Kind::ControlWord:
                applyWord(token, groups.back());
                break;
            case rtf::Token::Kind::Binary:
                binary = true;
                break;
            default:
                break;
        }
        last = token;
    }
    // Groups still open at the end are the opposite imbalance.
    if (groups.size() > 1) unbalanced = true;

    // A blank of the text's own after the word is taken as its delimiter, and the tag keeps its.
    if (tagged && last.kind == rtf::Token::Kind::ControlWord && text.back() != ' ') {
        // The parameter is added only if the word had one, so the message names \b0 or \b as
        // written.
        found.push_back("the text ends in the control word \\" + std::string(last.text) +
                        (last.hasParameter ? std::to_string(last.parameter) : std::string()) +
                        ", which swallows the blank before the tag");
    }
    if (unbalanced) found.emplace_back("the braces of the text do not balance");
    if (binary) found.emplace_back("the text holds \\bin");
    for (std::size_t style = 0; style < kStyleCount; ++style) {
        // Only the outermost level counts, since styles set inside a group end with it. "{\b x" is
        // therefore reported for its brace, not for bold.
        if (groups.front()[style])
            found.push_back(std::string("the text turns ") + kStyleNames[style] +
                            " on and never off");
    }
    return found;
}

}  // namespace olvar::odds
