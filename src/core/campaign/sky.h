// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace olvar {

// A moon: its synodic period in days and one moment of its new moon, as a day number with the
// fraction of the day (18:14 is 0.7597...). Such a moon goes round at an even pace. The Earth's
// moon, on the Gregorian calendar with the day read as Universal Time, does not: with `earth` its
// phase follows the Moon's and the Sun's true longitudes (the main terms of the lunar theory),
// so that a new moon falls within minutes of the one the almanacs give.
struct Moon {
    std::string name;
    double period = 29.530588853;
    double newMoon = 0.0;
    bool earth = false;

    bool operator==(const Moon&) const = default;
};

// The phase of a moon at a moment: the fraction of its cycle since new moon (0 up to 1), one of
// the eight named phases (each an eighth of the cycle, centred on its point) and the part lit.
struct MoonPhase {
    double age = 0.0;
    const char* name = "new";
    double lit = 0.0;
};

MoonPhase moonPhase(const Moon& moon, double moment);

// The first moment from `from` on at which the moon's age is `age` (0 new, 0.5 full).
double nextPhaseMoment(const Moon& moon, double from, double age);

// The mean synodic month of the Earth's moon, and the moment of its new moon of 6 January 2000,
// 18:14 Universal Time, as a day number of the Gregorian calendar.
inline constexpr double kEarthMoonPeriod = 29.530588853;
inline constexpr double kEarthNewMoon2000 = 730124.0 + (18.0 * 60 + 14) / 1440.0;

// The day's light: sunrise and sunset in minutes after midnight (local solar time), or the sun
// that does not set or does not rise.
struct Daylight {
    enum class Kind { Normal, PolarDay, PolarNight } kind = Kind::Normal;
    int sunrise = 360;
    int sunset = 1080;

    bool operator==(const Daylight&) const = default;
};

// Sunrise and sunset at the latitude (degrees, north positive) on the day that is dayOfYear days
// after the year began, the year lasting yearLength days. The sun's declination follows the year
// as the Earth's does over its year (Spencer's series), the rise and set are those of the sun's
// upper edge with the usual refraction (-0.833 degrees).
Daylight daylightAt(double latitude, double dayOfYear, double yearLength);

// "sunrise 07:22, sunset 16:51"; "sun does not set"; "sun does not rise".
std::string daylightText(const Daylight& daylight);

}  // namespace olvar
