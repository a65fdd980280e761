#pragma once

#include <cstdint>
#include <string>

namespace olvar {

// The display name of an encounter slot ("Main", "Social/Culture", "Vegetation " with its
// trailing blank, ...); the empty text for any other number.
std::string ChartName(std::int16_t chartNumber);

// "Spring" to "Winter" for seasons 1 to 4; the empty text otherwise.
std::string seasonName(std::int16_t season);

// "Spring.oem" to "Winter.oem" for seasons 1 to 4; the empty text otherwise.
std::string defaultWeatherFile(std::int16_t season);

}  // namespace olvar
