/*
 * Turns slot and season numbers into fixed display names, and a season name into its default
 * weather file name; a number out of range gives empty text at each step.
 */
#include "charts/chart_names.h"

#include <array>

namespace olvar {

std::string ChartName(std::int16_t chartNumber) {
    static constexpr std::array<const char*, 8> names = {
        "",        "Main",        "Social/Culture", "Vegetation ", "Water Source",
        "Terrain", "U. Monsters", "U. Animals"};
    // The range check must come before the cast: a negative number would become a huge index.
    if (chartNumber < 1 || chartNumber > 7) return {};
    return names[static_cast<std::size_t>(chartNumber)];
}

std::string seasonName(std::int16_t season) {
    static constexpr std::array<const char*, 5> names = {"", "Spring", "Summer", "Autumn",
                                                         "Winter"};
    if (season < 1 || season > 4) return {};
    return names[static_cast<std::size_t>(season)];
}

std::string defaultWeatherFile(std::int16_t season) {
    const std::string name = seasonName(season);
    return name.empty() ? std::string() : name + ".oem";
}

}  // namespace olvar
