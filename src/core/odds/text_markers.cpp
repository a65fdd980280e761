// SPDX-License-Identifier: MIT
#include "odds/text_markers.h"

#include <string_view>

namespace olvar::odds {

namespace {

// Reads the link and alternative markers in chart texts. textParts splits a row text and flags the
// parts that are links; a part's letter then goes to linkedSlot or isWeatherLetter to learn where
// it leads, while linkedSeason takes a whole weather item. Letters match in either case, and only
// a to z are folded, so the locale plays no role.
char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (upper(text[i]) != upper(prefix[i])) return false;
    return true;
}

TextPart part(double share, std::string text) {
    TextPart made{share, std::move(text), false, 0};
    if (!made.text.empty() && made.text.front() == '!') {
        made.link = true;
        // A lone "!" is still a link, but its letter stays 0.
        if (made.text.size() > 1) made.letter = made.text[1];
    }
    return made;
}

}  // namespace

std::vector<TextPart> textParts(const std::string& text) {
    // Only the second backslash splits: "\A\B\C" gives "A" and "B\C", half each. With a single
    // leading backslash the text stays whole, backslash included.
    if (!text.empty() && text.front() == '\\') {
        const std::size_t split = text.find('\\', 1);
        if (split != std::string::npos)
            return {part(0.5, text.substr(1, split - 1)), part(0.5, text.substr(split + 1))};
    }
    return {part(1.0, text)};
}

std::optional<ChartSlot> linkedSlot(char letter) {
    switch (upper(letter)) {
        case 'S':
            return kSocialSlot;
        case 'T':
            return kTerrainSlot;
        case 'V':
            return kVegetationSlot;
        case 'W':
            return kWaterSlot;
        case 'U':
            return kAnimalsSlot;
        case 'M':
            return kMonstersSlot;
        default:
            return std::nullopt;
    }
}

bool isWeatherLetter(char letter) {
    return upper(letter) == 'C';
}

std::optional<Season> linkedSeason(const std::string& item) {
    // Spring and summer share their S, so they need a second letter; "!S" alone names no season.
    if (startsWithNoCase(item, "!SP")) return kSpring;
    if (startsWithNoCase(item, "!SU")) return kSummer;
    if (startsWithNoCase(item, "!A") || startsWithNoCase(item, "!F")) return kAutumn;
    if (startsWithNoCase(item, "!W")) return kWinter;
    return std::nullopt;
}

}  // namespace olvar::odds
