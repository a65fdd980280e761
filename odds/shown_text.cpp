// SPDX-License-Identifier: MIT
#include "odds/shown_text.h"

#include "charts/chart_names.h"
#include "odds/text_markers.h"
#include "output/result_document.h"
#include "rtf/plain_text.h"

namespace olvar::odds {

// Parts are joined in order, so a text part "Fog" followed by a link to a weather letter gives
// "Fog / → weather change".
std::string shownText(const std::string& rowText) {
    std::string shown;
    for (const TextPart& part : textParts(rowText)) {
        // Tests what is shown so far, not the part's index: a first part that renders to nothing
        // leaves no leading " / ".
        if (!shown.empty()) shown += " / ";
        if (!part.link) {
            // The part is only a body; header and footer make it a whole document for the RTF
            // reader.
            shown += rtfToPlainText(resultDocument(part.text));
            continue;
        }
        shown += "\u2192 ";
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

}  // namespace olvar::odds
