// SPDX-License-Identifier: MIT
#include "campaign/campaign.h"

#include <charconv>
#include <cmath>

#include "charts/chart_names.h"
#include "charts/text_decoding.h"
#include "common/numbers.h"

namespace olvar {

namespace {

// Keeps a campaign's clock, a day number and a minute of that day, and derives its texts, daylight
// and moon phases. parseClockMove reads a move as either a span or a target time, moveClock turns
// both into minutes, and advanceMinutes carries them into days. Dates and seasons are not stored
// but worked out from the day number through the calendar, so moving the clock changes just two
// fields.
constexpr int kMinutesPerDay = 1440;

std::string percentText(double fraction) {
    return std::to_string(static_cast<int>(std::lround(fraction * 100.0))) + "% lit";
}

}  // namespace

Campaign newCampaign(Calendar calendar, const CalendarDate& date) {
    Campaign campaign;
    // Must come before the calendar is moved from on the next line, as dayNumber needs its months.
    campaign.day = dayNumber(calendar, date);
    campaign.calendar = std::move(calendar);
    campaign.latitude = 45.0;
    return campaign;
}

double clockMoment(const Campaign& campaign) {
    // Dividing by a double keeps the fraction: minute 1080 gives 0.75, where integer division
    // would give 0.
    return static_cast<double>(campaign.day) + campaign.minute / double{kMinutesPerDay};
}

std::optional<Daylight> daylightOn(const Campaign& campaign, std::int64_t day) {
    const CalendarDate date = dateOfDay(campaign.calendar, day);
    for (const MonthDaylight& row : campaign.daylightTable)
        if (row.month == date.month) {
            Daylight daylight;
            daylight.sunrise = row.sunrise;
            daylight.sunset = row.sunset;
            return daylight;
        }
    // Once the table has any row it decides alone: a month without one has no daylight given, even
    // when a latitude is set.
    if (!campaign.daylightTable.empty() || !campaign.latitude) return std::nullopt;
    return daylightAt(*campaign.latitude, dayOfYear(campaign.calendar, date),
                      yearLength(campaign.calendar, date.year));
}

std::string moonsText(const Campaign& campaign, double moment) {
    std::string text;
    for (const Moon& moon : campaign.moons) {
        if (!text.empty()) text += "; ";
        const MoonPhase phase = moonPhase(moon, moment);
        text += moon.name + ": " + phase.name + " (" + percentText(phase.lit) + ")";
    }
    return text;
}

std::string minuteText(int minute) {
    // Wraps any minute into one day, negative ones too: -30 becomes 1410, shown as "23:30".
    minute = ((minute % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay;
    const auto two = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return two(minute / 60) + ":" + two(minute % 60);
}

std::string statusText(const Campaign& campaign, std::int64_t day, int minute) {
    std::string text = "Date: " + dateText(campaign.calendar, day) + "\n";
    text += "Time: " + minuteText(minute) + "\n";
    text += "Season: " + seasonName(seasonOfDay(campaign.calendar, day)) + "\n";
    const double moment = static_cast<double>(day) + minute / double{kMinutesPerDay};
    for (const Moon& moon : campaign.moons) {
        const MoonPhase phase = moonPhase(moon, moment);
        text += "Moon " + moon.name + ": " + phase.name + " (" + percentText(phase.lit) + ")\n";
    }
    const auto daylight = daylightOn(campaign, day);
    text += "Daylight: " + (daylight ? daylightText(*daylight) : std::string("not given")) + "\n";
    return text;
}

std::optional<ClockMove> parseClockMove(std::string_view text) {
    // A time of day needs both digits of the hour: "9:30" has four characters, goes on to the
    // units and is refused there.
    if (text.size() == 5 && text[2] == ':') {
        const auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
        if (!digit(0) || !digit(1) || !digit(3) || !digit(4)) return std::nullopt;
        const int hours = (text[0] - '0') * 10 + (text[1] - '0');
        const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
        if (hours > 23 || minutes > 59) return std::nullopt;
        return ClockMove{std::nullopt, hours * 60 + minutes};
    }
    if (text.size() < 2) return std::nullopt;
    const char unit = text.back();
    const std::string_view number = text.substr(0, text.size() - 1);
    double perUnit = 0;
    if (unit == 'm')
        perUnit = 1;
    else if (unit == 'h')
        perUnit = 60;
    else if (unit == 'd')
        perUnit = kMinutesPerDay;
    else
        return std::nullopt;
    bool point = false;
    // Digits and a single point pass, so a sign is refused and a parsed span is never negative.
    for (const char c : number) {
        if (c == '.' && !point)
            point = true;
        else if (c < '0' || c > '9')
            return std::nullopt;
    }
    if (number == ".") return std::nullopt;
    const double minutes = readNumber(number) * perUnit;
    // Written as a negation so that a NaN is refused as well; the limit also keeps the rounded
    // value within long long.
    if (!(minutes <= 1e9)) return std::nullopt;
    return ClockMove{std::llround(minutes), std::nullopt};
}

void advanceMinutes(Campaign& campaign, long long minutes) {
    const long long total = campaign.minute + minutes;
    long long days = total / kMinutesPerDay;
    long long rest = total % kMinutesPerDay;
    // C++ remainders take the sign of the total, so a move back over midnight borrows a day.
    // Minute 10 moved by -30 gives -20, which becomes minute 1420 of the day before.
    if (rest < 0) {
        rest += kMinutesPerDay;
        --days;
    }
    campaign.day += days;
    campaign.minute = static_cast<int>(rest);
}

void moveClock(Campaign& campaign, const ClockMove& move) {
    if (move.minutes) {
        advanceMinutes(campaign, *move.minutes);
    } else if (move.toMinute) {
        int ahead = *move.toMinute - campaign.minute;
        // A target equal to the present time means tomorrow. At 18:14, "06:00" gives 360 - 1094 =
        // -734, and adding 1440 makes it 706 minutes ahead.
        if (ahead <= 0) ahead += kMinutesPerDay;
        advanceMinutes(campaign, ahead);
    }
}

rtf::RtfText campaignStampRtf(const Campaign& campaign, long long spanMinutes) {
    rtf::RtfText text("\\b ");
    text += plainTextToRtf(dateText(campaign.calendar, campaign.day));
    text += ", ";
    text += minuteText(campaign.minute);
    if (spanMinutes > 0) {
        // The end is worked out on a copy, so stamping a result does not move the campaign's
        // clock.
        Campaign end = campaign;
        advanceMinutes(end, spanMinutes);
        // The RTF escape for byte 96 hex, an en dash in the Windows Latin code page.
        text += "\\'96";
        if (end.day != campaign.day) {
            text += plainTextToRtf(dateText(campaign.calendar, end.day));
            text += ", ";
        }
        text += minuteText(end.minute);
    }
    // \plain ends the bold begun at the start, so the text after the stamp is not bold.
    text += "\\plain\\f2\\fs17\\par ";
    return text;
}

}  // namespace olvar
