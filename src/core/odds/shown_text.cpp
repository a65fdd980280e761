// SPDX-License-Identifier: MIT
#include "odds/shown_text.h"

#include "charts/chart_names.h"
#include "odds/text_markers.h"
#include "output/result_document.h"

namespace olvar::odds {

namespace {

// A chart text is an RTF fragment inserted into the result as it is.
std::string visible(std::string_view fragment) {
    return bodyPlainText(fragment);
}

}  // namespace

std::string shownText(const std::string& rowText) {
    std::string shown;
    for (const TextPart& part : textParts(rowText)) {
        // Depends on what has been written, not on the part's index: if the first alternative
        // shows nothing, the second stands without a leading slash.
        if (!shown.empty()) shown += " / ";
        if (!part.link) {
            shown += visible(part.text);
            continue;
        }
        shown += "\u2192 ";
        // A lone "!" has letter 0, which is neither a slot nor weather, and so ends as "nothing".
        if (const std::optional<ChartSlot> slot = linkedSlot(part.letter)) {
            std::string name = ChartName(*slot);
            while (!name.empty() && name.back() == ' ') name.pop_back();
            shown += name;
        } else if (isWeatherLetter(part.letter)) {
            shown += "weather change";
        } else {
            shown += "nothing";
        }
    }
    return shown;
}

std::string shownWeatherItem(const std::string& item) {
    // The empty test must come first, as front() needs a character.
    if (item.empty() || item.front() != '!') return visible(item);
    // linkedSeason matches the "!" too, so it gets the whole item; "!Rain" names no season and
    // shows as "Rain".
    if (const std::optional<Season> season = linkedSeason(item))
        return "\u2192 " + seasonName(*season) + " weather";
    return visible(std::string_view(item).substr(1));
}

}  // namespace olvar::odds
