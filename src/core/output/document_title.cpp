// SPDX-License-Identifier: MIT
#include "output/document_title.h"

#include <array>
#include <utility>

namespace olvar {

// Builds a document title from a kind word, looked up in a fixed table, and the main chart's name
// where there is one.
std::string documentTitle(std::string_view kind, std::string_view mainChart) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kKinds{{
        {"generate", "Encounters"},
        {"main", "Main Chart Roll"},
        {"social", "Social/Culture Roll"},
        {"vegetation", "Vegetation Roll"},
        {"water", "Water Source Roll"},
        {"terrain", "Terrain Roll"},
        {"weather", "Weather"},
        {"journey", "Journey"},
        {"dice", "Dice Roll"},
    }};
    std::string title = "Encounter Results";
    // The words are distinct and compared exactly, case included, so at most one replaces the
    // default title.
    for (const auto& [word, name] : kKinds)
        if (word == kind) title = name;
    if (!mainChart.empty() && mainChart != "(none)") title += " \u2013 " + std::string(mainChart);
    return title;
}

}  // namespace olvar
