// SPDX-License-Identifier: MIT
#include "campaign/sky.h"

#include <array>
#include <cmath>
#include <numbers>

namespace olvar {

namespace {

// Computes moon phases and daylight from plain numbers, with no stored state. Moon questions go
// through moonAge, the fraction of the cycle since new moon; moonPhase names and lights that
// fraction, and nextPhaseMoment searches for the moment it reaches a wanted value. daylightAt
// turns latitude and season into minutes of the day, which daylightText words. Angles are mostly
// written in degrees, hence this factor for the trigonometry.
constexpr double kDegree = std::numbers::pi / 180.0;

std::string clockText(int minutes) {
    // Wraps into one day from either side: -10 becomes 1430, shown as 23:50, and 1440 becomes
    // 00:00. The second modulo is needed because % keeps the sign of a negative value.
    minutes = ((minutes % 1440) + 1440) % 1440;
    const auto two = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return two(minutes / 60) + ":" + two(minutes % 60);
}

// The Moon's elongation from the Sun in degrees (0 at new moon) at the moment, a day number of
// the Gregorian calendar in Universal Time; the main periodic terms of the lunar longitude and
// the Sun's equation of centre (Meeus, Astronomical Algorithms, chapters 25 and 47).
double earthMoonElongation(double moment) {
    const double julianDay = moment + 1721425.5;
    const double t = (julianDay - 2451545.0) / 36525.0;
    const double d = (297.8501921 + 445267.1114034 * t) * kDegree;
    const double m = (357.5291092 + 35999.0502909 * t) * kDegree;
    const double mp = (134.9633964 + 477198.8675055 * t) * kDegree;
    const double f = (93.2720950 + 483202.0175233 * t) * kDegree;
    const double moonTerms =
        6.288774 * std::sin(mp) + 1.274027 * std::sin(2 * d - mp) + 0.658314 * std::sin(2 * d) +
        0.213618 * std::sin(2 * mp) - 0.185116 * std::sin(m) - 0.114332 * std::sin(2 * f) +
        0.058793 * std::sin(2 * d - 2 * mp) + 0.057066 * std::sin(2 * d - m - mp) +
        0.053322 * std::sin(2 * d + mp) + 0.045758 * std::sin(2 * d - m) -
        0.040923 * std::sin(m - mp) - 0.034720 * std::sin(d) - 0.030383 * std::sin(m + mp);
    const double sunCentre = 1.914602 * std::sin(m) + 0.019993 * std::sin(2 * m);
    // The mean elongation goes back to degrees to match the two sums. The result is not reduced to
    // one turn; moonAge does that.
    return d / kDegree + moonTerms - sunCentre;
}

double moonAge(const Moon& moon, double moment) {
    const double cycles =
        moon.earth ? earthMoonElongation(moment) / 360.0 : (moment - moon.newMoon) / moon.period;
    double age = std::fmod(cycles, 1.0);
    // fmod keeps the sign, so a moment before the reference new moon needs this: -0.25 cycles
    // becomes age 0.75.
    if (age < 0) age += 1.0;
    return age;
}

}  // namespace

double nextPhaseMoment(const Moon& moon, double from, double age) {
    const double period = moon.earth ? kEarthMoonPeriod : moon.period;
    double ahead = age - moonAge(moon, from);
    // A phase already passed in this cycle is met in the next: from age 0.75 to 0.25 is -0.5, so
    // half a cycle ahead.
    if (ahead < 0) ahead += 1.0;
    double moment = from + ahead * period;
    if (!moon.earth) return moment;
    // The true moon runs ahead of the mean one and falls behind it by up to half a day or so.
    for (int step = 0; step < 20; ++step) {
        double off = moonAge(moon, moment) - age;
        // Takes the shorter way round the cycle: age 0.98 against a wanted 0 gives -0.02, which
        // moves the moment slightly later instead of back by nearly a whole cycle.
        off -= std::round(off);
        moment -= off * period;
        if (std::abs(off) * period < 1e-5) break;
    }
    return moment;
}

MoonPhase moonPhase(const Moon& moon, double moment) {
    static constexpr std::array<const char*, 8> kNames{
        "new",  "waxing crescent", "first quarter", "waxing gibbous",
        "full", "waning gibbous",  "last quarter",  "waning crescent"};
    MoonPhase phase;
    const double age = moonAge(moon, moment);
    phase.age = age;
    // The half centres each name on its point, and the modulo folds the end of the cycle into new
    // moon: age 0.97 gives 8.26, floor 8, index 0.
    const auto index = static_cast<std::size_t>(std::floor(age * 8.0 + 0.5)) % kNames.size();
    phase.name = kNames[index];
    phase.lit = (1.0 - std::cos(2.0 * std::numbers::pi * age)) / 2.0;
    return phase;
}

Daylight daylightAt(double latitude, double dayOfYear, double yearLength) {
    const double g = 2.0 * std::numbers::pi * dayOfYear / yearLength;
    const double declination = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) -
                               0.006758 * std::cos(2 * g) + 0.000907 * std::sin(2 * g) -
                               0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
    const double phi = latitude * kDegree;
    // Cosine of the sun's hour angle at rise and set. Beyond -1 or 1 no such angle exists, so the
    // polar cases must be split off before acos.
    const double cosOmega = (std::sin(-0.833 * kDegree) - std::sin(phi) * std::sin(declination)) /
                            (std::cos(phi) * std::cos(declination));
    Daylight daylight;
    if (cosOmega < -1.0) {
        daylight.kind = Daylight::Kind::PolarDay;
        daylight.sunrise = 0;
        daylight.sunset = 1440;
    } else if (cosOmega > 1.0) {
        daylight.kind = Daylight::Kind::PolarNight;
        daylight.sunrise = daylight.sunset = 720;
    } else {
        // The sun moves 15 degrees an hour: a cosine of 0 means 90 degrees, 360 minutes either
        // side of noon, so 06:00 to 18:00.
        const double halfMinutes = std::acos(cosOmega) / kDegree / 15.0 * 60.0;
        daylight.sunrise = static_cast<int>(std::lround(720.0 - halfMinutes));
        daylight.sunset = static_cast<int>(std::lround(720.0 + halfMinutes));
    }
    return daylight;
}

std::string daylightText(const Daylight& daylight) {
    switch (daylight.kind) {
        case Daylight::Kind::PolarDay:
            return "sun does not set";
        case Daylight::Kind::PolarNight:
            return "sun does not rise";
        case Daylight::Kind::Normal:
            break;
    }
    return "sunrise " + clockText(daylight.sunrise) + ", sunset " + clockText(daylight.sunset);
}

}  // namespace olvar
