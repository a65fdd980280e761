// SPDX-License-Identifier: MIT
// The moons' phases and the daylight, against published moments and libnova's Sun.
#include "campaign/sky.h"

#include <gtest/gtest.h>
#include <libnova/julian_day.h>
#include <libnova/solar.h>

#include <cmath>

#include "campaign/calendar.h"

namespace olvar {
namespace {

// Compares moonPhase, nextPhaseMoment and daylightAt with outside figures and with values worked
// by hand. A moment is a Gregorian day number plus the time as a fraction of a day, so noon adds
// 0.5; momentOf builds it for the almanac dates. The real moon is picked by its earth flag, while
// the even moon runs on its period and newMoon alone. The daylight tests hand over a latitude, a
// day of the year and the year's length, and compare minutes of the local solar day.
double momentOf(int year, int month, int day, int hour, int minute) {
    return static_cast<double>(dayNumber(gregorianCalendar(), {year, month, day})) +
           (hour * 60 + minute) / 1440.0;
}

// Sets only the name and the earth flag; period and newMoon keep the defaults of Moon.
Moon realMoon() {
    Moon moon;
    moon.name = "Moon";
    moon.earth = true;
    return moon;
}

struct LunarEvent {
    int year, month, day, hour, minute;
    double age;  // 0 new, 0.5 full
};

// New and full moons as the almanacs give them (Universal Time), several of them eclipses.
TEST(RealMoon, NewAndFullMoonsFallWithinAQuarterDayOfThePublishedMoments) {
    for (const LunarEvent& e :
         {LunarEvent{2000, 1, 6, 18, 14, 0.0}, LunarEvent{2010, 1, 15, 7, 11, 0.0},
          LunarEvent{2017, 8, 21, 18, 30, 0.0}, LunarEvent{2019, 1, 21, 5, 16, 0.5},
          LunarEvent{2022, 11, 8, 11, 2, 0.5}, LunarEvent{2024, 4, 8, 18, 21, 0.0},
          LunarEvent{2025, 3, 14, 6, 55, 0.5}, LunarEvent{2026, 2, 17, 12, 1, 0.0}}) {
        const double published = momentOf(e.year, e.month, e.day, e.hour, e.minute);
        // Starting 3 days early makes the published moment the next one of its phase, since the
        // same phase returns only after about 29.5 days.
        const double found = nextPhaseMoment(realMoon(), published - 3.0, e.age);
        // A quarter day is 6 hours. An even month can miss the true new moon by more than half a
        // day, so a plain period would not pass here.
        EXPECT_NEAR(found, published, 0.25) << e.year << "-" << e.month << "-" << e.day;
        const MoonPhase phase = moonPhase(realMoon(), published);
        EXPECT_STREQ(phase.name, e.age == 0.0 ? "new" : "full");
        EXPECT_NEAR(phase.lit, e.age == 0.0 ? 0.0 : 1.0, 0.01);
    }
}

TEST(EvenMoon, GoesThroughItsEightPhasesInEighths) {
    // With a period of 16 each phase is 2 days wide and centred on its moment: new runs from 99 to
    // 101, and again around 116. Moment -60 lies ten periods before 100, so ages before the first
    // new moon must wrap too.
    Moon moon;
    moon.period = 16.0;
    moon.newMoon = 100.0;
    struct Case {
        double moment;
        const char* name;
        double lit;
    };
    // The lit part is (1 - cos(2 pi age)) / 2: at 102 the age is 2 / 16 = 0.125, which gives
    // 0.1464.
    for (const Case& c : {Case{100.0, "new", 0.0}, Case{99.5, "new", 0.0096},
                          Case{102.0, "waxing crescent", 0.1464}, Case{104.0, "first quarter", 0.5},
                          Case{106.0, "waxing gibbous", 0.8536}, Case{108.0, "full", 1.0},
                          Case{110.0, "waning gibbous", 0.8536}, Case{112.0, "last quarter", 0.5},
                          Case{114.0, "waning crescent", 0.1464}, Case{116.9, "new", 0.031},
                          Case{-60.0, "new", 0.0}}) {
        const MoonPhase phase = moonPhase(moon, c.moment);
        EXPECT_STREQ(phase.name, c.name) << c.moment;
        EXPECT_NEAR(phase.lit, c.lit, 0.01) << c.moment;
    }
    EXPECT_DOUBLE_EQ(nextPhaseMoment(moon, 101.0, 0.5), 108.0);
    // The full moon at 108 has passed by 109, so the next is 108 + 16 = 124.
    EXPECT_DOUBLE_EQ(nextPhaseMoment(moon, 109.0, 0.5), 124.0);
}

// libnova's rise and set at longitude 0, in local solar time (minutes from its transit).
struct Reference {
    double sunrise;
    double sunset;
    int kind;  // 0 rises and sets, else circumpolar
};

Reference libnovaDaylight(double latitude, int year, int month, int day) {
    ln_date date{year, month, day, 0, 0, 0.0};
    // libnova's position takes the longitude first, then the latitude.
    ln_lnlat_posn observer{0.0, latitude};
    ln_rst_time rst{};
    const int kind = ln_get_solar_rst(ln_get_julian_day(&date), &observer, &rst);
    const auto minutes = [&](double jd) {
        // Transit is put at 720, noon: a rise 6 hours before it gives -360 + 720 = 360, or 06:00.
        // Folding by 1440 drops whole days, and as fmod keeps the sign, a negative rest needs a
        // day added.
        double m = std::fmod((jd - rst.transit) * 1440.0 + 720.0, 1440.0);
        if (m < 0) m += 1440.0;
        return m;
    };
    return {minutes(rst.rise), minutes(rst.set), kind};
}

TEST(Daylight, SunriseAndSunsetWithinTenMinutesOfLibnova) {
    const Calendar calendar = gregorianCalendar();
    struct Day {
        int year, month, day;
    };
    for (const double latitude : {0.0, 40.0, -33.9, 60.0})
        for (const Day d : {Day{2024, 3, 20}, Day{2024, 6, 21}, Day{2024, 9, 22}, Day{2024, 12, 21},
                            Day{2025, 2, 10}, Day{2025, 11, 5}}) {
            const CalendarDate date{d.year, d.month, d.day};
            const Daylight ours =
                daylightAt(latitude, dayOfYear(calendar, date), yearLength(calendar, d.year));
            const Reference reference = libnovaDaylight(latitude, d.year, d.month, d.day);
            // Both kinds are checked first, because the minutes mean something only on a day with
            // a sunrise and a sunset.
            ASSERT_EQ(reference.kind, 0);
            ASSERT_EQ(ours.kind, Daylight::Kind::Normal);
            EXPECT_NEAR(ours.sunrise, reference.sunrise, 10.0) << latitude << " " << dateKey(date);
            EXPECT_NEAR(ours.sunset, reference.sunset, 10.0) << latitude << " " << dateKey(date);
        }
}

TEST(Daylight, PublishedDayLengthsAndPolarDayAndNight) {
    const Calendar calendar = gregorianCalendar();
    // The year length is fixed at 366, so this takes dates of 2024 only, and only latitudes where
    // the Sun rises and sets that day.
    const auto length = [&](double latitude, CalendarDate date) {
        const Daylight d = daylightAt(latitude, dayOfYear(calendar, date), 366);
        return d.sunset - d.sunrise;
    };
    // Day lengths on the solstices: 15 h 01 min and 9 h 20 min at 40 N, 18 h 53 min and 5 h 52
    // min at 60 N, 12 h 07 min on the equator all year.
    EXPECT_NEAR(length(40.0, {2024, 6, 20}), 15 * 60 + 1, 10);
    EXPECT_NEAR(length(40.0, {2024, 12, 21}), 9 * 60 + 20, 10);
    EXPECT_NEAR(length(60.0, {2024, 6, 20}), 18 * 60 + 53, 10);
    EXPECT_NEAR(length(60.0, {2024, 12, 21}), 5 * 60 + 52, 10);
    EXPECT_NEAR(length(0.0, {2024, 3, 20}), 12 * 60 + 7, 10);
    EXPECT_EQ(daylightAt(70.0, dayOfYear(calendar, {2024, 12, 21}), 366).kind,
              Daylight::Kind::PolarNight);
    EXPECT_EQ(daylightAt(70.0, dayOfYear(calendar, {2024, 6, 21}), 366).kind,
              Daylight::Kind::PolarDay);
    // The same June day that is polar day at 70 N must be polar night at 70 S.
    EXPECT_EQ(daylightAt(-70.0, dayOfYear(calendar, {2024, 6, 21}), 366).kind,
              Daylight::Kind::PolarNight);
    EXPECT_EQ(daylightText(daylightAt(70.0, dayOfYear(calendar, {2024, 12, 21}), 366)),
              "sun does not rise");
}

}  // namespace
}  // namespace olvar
