// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "ports/platform.h"
#include "window/settings/saved_state.h"

namespace olvar {

// One of the two universal charts that startup cannot go on without: its settings key, the file
// looked for when none is remembered, the locate dialog's title and the question a cancelled
// dialog asks.
struct UniversalChart {
    const char* key;
    const char* defaultName;
    const char* title;
    const char* question;
};

inline constexpr UniversalChart kUniversalAnimals{
    settings::kUniversalAnimals, "Universal Animals.oem", "Locate Universal Animals Chart",
    "Olvar Encounters cannot run without the Universal Animals Chart.\n\n"
    "Look for it again, or quit?"};
inline constexpr UniversalChart kUniversalMonsters{
    settings::kUniversalMonsters, "Universal Monsters.oem", "Locate Universal Monsters Chart",
    "Olvar Encounters cannot run without the Universal Monsters Chart.\n\n"
    "Look for it again, or quit?"};

// The path of a universal chart: the remembered one when it names a file, else one the user
// chooses; the dialog comes back until an existing file is chosen, and opens in startFolder for a
// bare file name when one is given. Nothing when the user chose to quit.
std::optional<std::string> locateUniversalChart(Platform& platform, const UniversalChart& chart,
                                                const std::string& startFolder);

}  // namespace olvar
