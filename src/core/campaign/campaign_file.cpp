// SPDX-License-Identifier: MIT
#include "campaign/campaign_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "charts/chart_names.h"
#include "common/ascii_case.h"
#include "common/numbers.h"

namespace olvar {

namespace {

// Turns a campaign into lines of 'key: value' text and back, and moves that text to and from disk.
// Loading checks the file's kind and size and hands its bytes to parseCampaign, which goes line by
// line and holds back what depends on the finished calendar (moon dates, the clock, forecasts)
// until the last line is read. Saving goes the other way: campaignText writes the calendar ahead
// of everything dated by it, and the finished text replaces the target by a rename. Failures come
// back as text, with a line number where a single line is to blame.
constexpr std::size_t kMaxCampaignBytes = std::size_t{16} * 1024 * 1024;

std::string_view trimmed(std::string_view text) {
    // The carriage return counts as a blank because files are opened in binary mode and lines are
    // cut at the line feed alone; otherwise values from a CRLF file would end in a stray '\r'.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The text split at blanks, no empty words.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    // The stream skips runs of blanks, so a name put together again by joined has single blanks
    // between its words, however many the file had.
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// Takes the parts from index from up to, but not including, to; an empty range gives the empty
// text. Of {Long, Night, 30, winter} the range 0 to 2 gives 'Long Night'.
std::string joined(const std::vector<std::string>& parts, std::size_t from, std::size_t to,
                   const char* separator = " ") {
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from) text += separator;
        text += parts[i];
    }
    return text;
}

// A plain decimal number with an optional sign, nothing else.
std::optional<double> decimal(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    bool digits = false;
    bool point = false;
    // The characters are checked before readNumber sees them, so exponents and words such as 'inf'
    // or 'nan' stop here: '1e3' fails at the 'e'. Both '.5' and '5.' pass, since a digit on either
    // side of the point is enough.
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            digits = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    // A sign or a point without a digit, such as '-' or '.', gets through the loop and is refused
    // here.
    if (!digits) return std::nullopt;
    return readNumber(text);
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end must be reached for the
    // text to count: '12x' is refused. A value too large for int comes back as an error, and a
    // leading '-' is refused even in '-0'.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || text[0] == '-')
        return std::nullopt;
    return value;
}

std::optional<int> clockMinute(std::string_view text) {
    if (text.size() != 5 || text[2] != ':') return std::nullopt;
    const auto hours = wholeNumber(text.substr(0, 2));
    const auto minutes = wholeNumber(text.substr(3, 2));
    // 24:00 is let through as the end of the day and gives 1440, while 24:01 is refused; '07:40'
    // gives 7 * 60 + 40 = 460. A caller that needs a minute within the day must refuse 1440
    // itself, as the 'now' key does.
    if (!hours || !minutes || *hours > 24 || *minutes > 59 || (*hours == 24 && *minutes > 0))
        return std::nullopt;
    return *hours * 60 + *minutes;
}

std::optional<Season> seasonNamed(std::string_view word) {
    const std::string name = asciiLowered(word);
    for (const Season season : {kSpring, kSummer, kAutumn, kWinter})
        if (asciiLowered(seasonName(season)) == name) return season;
    return std::nullopt;
}

// '|' separates the items of a pinned report; inside an item it is written as RTF writes it.
std::string escapedItem(const std::string& item) {
    // A raw '|' would add a field and a line break would cut the forecast line in two, and
    // parseCampaign refuses both. Reading does not undo the escape: the item stays RTF, in which
    // \'7c stands for the same character.
    std::string out;
    for (const char c : item) {
        if (c == '|')
            out += "\\'7c";
        else if (c == '\n' || c == '\r')
            out += ' ';
        else
            out += c;
    }
    return out;
}

std::string weekdayList(const Calendar& calendar) {
    // The comma matches the weekdays key, which splits at commas and trims the blanks around each
    // name.
    return joined(calendar.weekdays, 0, calendar.weekdays.size(), ", ");
}

}  // namespace

std::optional<Calendar> readyCalendar(std::string_view name) {
    // Case is ignored. Getting nothing is no error in itself: parseCampaign then takes the word as
    // the name of the file's own calendar, and startCampaign takes it as a path.
    const std::string key = asciiLowered(name);
    if (key == "gregorian") return gregorianCalendar();
    if (key == "thirty") return thirtyCalendar();
    return std::nullopt;
}

CampaignRead parseCampaign(std::string_view text, bool needsClock) {
    CampaignRead read;
    Campaign& campaign = read.campaign;
    campaign.calendar = Calendar{};
    bool monthsGiven = false;
    bool calendarGiven = false;
    bool nowGiven = false;
    std::optional<std::string> firstWeekday;
    struct PendingMoon {
        Moon moon;
        CalendarDate date;
        int minute;
        int line;
    };
    // Month lines may follow a moon line, so its date cannot become a day number until the whole
    // text is read. The line number is kept so that a date the calendar lacks is still blamed on
    // the line that gave it.
    std::vector<PendingMoon> moons;
    struct PendingForecast {
        CalendarDate date;
        PinnedWeather items;
        int line;
    };
    std::vector<PendingForecast> forecasts;
    CalendarDate now;
    int nowLine = 0;
    int realMoonLine = 0;

    int number = 0;
    // Gives back a copy of read with the campaign as far as it was filled, so callers must test
    // ok() before using it. The reason must not be empty, because an empty error means success.
    const auto fail = [&](int line, std::string why) {
        read.line = line;
        read.error = std::move(why);
        return read;
    };
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = trimmed(text.substr(start, end - start));
        // Steps over the line feed. On a last line without one, start ends up past the size of the
        // text, which also ends the loop.
        start = end + 1;
        ++number;
        if (line.empty() || line.front() == '#') {
            if (end == text.size()) break;
            continue;
        }
        // Only the first colon divides key from value, so times such as 08:00 can stand in the
        // value.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            return fail(number, "expected 'key: value', not '" + std::string(line) + "'");
        const std::string key = asciiLowered(trimmed(line.substr(0, colon)));
        const std::string_view value = trimmed(line.substr(colon + 1));
        const std::vector<std::string> parts = words(value);

        if (key == "calendar") {
            if (calendarGiven) return fail(number, "a second calendar line");
            calendarGiven = true;
            // A ready calendar replaces the whole calendar, so anything read into it from earlier
            // lines is lost; lines that change a ready calendar have to come after this one. Any
            // other name sets the name alone and leaves the rest as it is.
            if (auto ready = readyCalendar(value))
                campaign.calendar = *ready;
            else if (value.empty())
                return fail(number, "the calendar needs a name");
            else
                campaign.calendar.name = std::string(value);
        } else if (key == "month" || key == "intercalary") {
            // NAME DAYS SEASON; the name may hold blanks.
            if (parts.size() < 3)
                return fail(number, key + " needs a name, a number of days and a season");
            // The last two words are taken as days and season and all words before them as the
            // name: 'Long Night 30 winter' is the month 'Long Night' of 30 days. The size test
            // above leaves at least one word for the name.
            const auto days = wholeNumber(parts[parts.size() - 2]);
            if (!days || *days < 1 || *days > 1000)
                return fail(number, "'" + parts[parts.size() - 2] +
                                        "' is not a number of days from 1 to 1000");
            const auto season = seasonNamed(parts.back());
            if (!season)
                return fail(number, "'" + parts.back() +
                                        "' is not a season (spring, summer, autumn, winter)");
            // The first month line drops the months the calendar had, for instance from a ready
            // one; later lines add to the list, so the order in the file is the order of the year.
            if (!monthsGiven) campaign.calendar.months.clear();
            monthsGiven = true;
            campaign.calendar.months.push_back(
                {joined(parts, 0, parts.size() - 2), *days, *season, key == "intercalary"});
        } else if (key == "weekdays") {
            std::vector<std::string> names;
            std::string_view rest = value;
            // The last name has no comma after it and ends the loop. An empty value or a trailing
            // comma gives an empty name and is refused.
            while (true) {
                const std::size_t comma = rest.find(',');
                const std::string_view name = trimmed(rest.substr(0, comma));
                if (name.empty()) return fail(number, "a weekday without a name");
                names.emplace_back(name);
                if (comma == std::string_view::npos) break;
                rest.remove_prefix(comma + 1);
            }
            campaign.calendar.weekdays = names;
        } else if (key == "first-weekday") {
            // Only noted here and looked up after the last line, since the weekdays line may come
            // later.
            firstWeekday = std::string(value);
        } else if (key == "era") {
            campaign.calendar.era = std::string(value);
        } else if (key == "leap") {
            const std::string rule = asciiLowered(value);
            if (rule == "gregorian")
                campaign.calendar.gregorianLeap = true;
            else if (rule == "none")
                campaign.calendar.gregorianLeap = false;
            else
                return fail(number,
                            "leap takes gregorian or none, not '" + std::string(value) + "'");
        } else if (key == "season-start") {
            // MONTH-DAY SEASON
            const auto dash = parts.empty() ? std::string::npos : parts[0].find('-');
            // For '3-20 spring' the dash is at index 1, which gives month 3 and day 20. Without a
            // dash both stay empty, and the one test below refuses every malformed form.
            const auto month =
                dash == std::string::npos ? std::nullopt : wholeNumber(parts[0].substr(0, dash));
            const auto day =
                dash == std::string::npos ? std::nullopt : wholeNumber(parts[0].substr(dash + 1));
            const auto season = parts.size() == 2 ? seasonNamed(parts[1]) : std::nullopt;
            if (!month || !day || !season)
                return fail(number, "season-start takes MONTH-DAY SEASON, as in '3-20 spring'");
            campaign.calendar.seasonStarts.push_back({*month, *day, *season});
        } else if (key == "moon") {
            // NAME PERIOD DATE [HH:MM], or NAME real; the name may hold blanks.
            if (parts.size() >= 2 && asciiLowered(parts.back()) == "real") {
                Moon moon;
                moon.name = joined(parts, 0, parts.size() - 1);
                // Period and new moon come from constants, so the pending date and minute are mere
                // fillers, and the pass after the loop adds this moon without looking at them.
                moon.period = kEarthMoonPeriod;
                moon.newMoon = kEarthNewMoon2000;
                moon.earth = true;
                realMoonLine = number;
                moons.push_back({moon, {}, 0, number});
                if (end == text.size()) break;
                continue;
            }
            std::size_t last = parts.size();
            int minute = 0;
            // Read from the back, because the name may hold blanks: in 'Pale Eye 29.5 1-1-3 06:00'
            // the time gives minute 360 and last drops from 5 to 4, the date is parts[3], the
            // period parts[2], and the name the two words before. Without a time the minute stays
            // 0.
            if (last >= 1 && clockMinute(parts[last - 1])) minute = *clockMinute(parts[--last]);
            if (last < 3)
                return fail(number, "moon needs a name, a period in days and a new-moon date");
            const auto date = parseDateKey(parts[last - 1]);
            if (!date)
                return fail(number, "'" + parts[last - 1] + "' is not a date (YEAR-MONTH-DAY)");
            const auto period = decimal(parts[last - 2]);
            if (!period || !(*period >= 0.1) || !(*period <= 100000))
                return fail(number,
                            "'" + parts[last - 2] + "' is not a period in days from 0.1 to 100000");
            Moon moon;
            moon.name = joined(parts, 0, last - 2);
            moon.period = *period;
            moons.push_back({moon, *date, minute, number});
        } else if (key == "latitude") {
            const auto latitude = decimal(value);
            if (!latitude || *latitude < -90 || *latitude > 90)
                return fail(number, "latitude takes degrees from -90 to 90, not '" +
                                        std::string(value) + "'");
            campaign.latitude = *latitude;
        } else if (key == "daylight") {
            // MONTH SUNRISE SUNSET
            const auto month = parts.size() == 3 ? wholeNumber(parts[0]) : std::nullopt;
            const auto rise = parts.size() == 3 ? clockMinute(parts[1]) : std::nullopt;
            const auto set = parts.size() == 3 ? clockMinute(parts[2]) : std::nullopt;
            // A sunset of 24:00 is allowed, as is a sunrise equal to the sunset. Whether the month
            // exists is tested after the loop, once the months are known.
            if (!month || !rise || !set || *rise > *set)
                return fail(number,
                            "daylight takes MONTH SUNRISE SUNSET, as in '1 07:40 16:20', the "
                            "sunrise not after the sunset");
            campaign.daylightTable.push_back({*month, *rise, *set});
        } else if (key == "now") {
            const auto date = parts.empty() ? std::nullopt : parseDateKey(parts[0]);
            const auto minute = parts.size() == 2 ? clockMinute(parts[1]) : std::optional<int>(0);
            // A date alone means midnight. 24:00 is refused because the clock's minute has to lie
            // from 0 to 1439.
            if (!date || !minute || parts.size() > 2 || *minute >= 1440)
                return fail(number, "now takes a date and a time, as in '1492-03-01 08:00'");
            now = *date;
            campaign.minute = *minute;
            nowGiven = true;
            nowLine = number;
        } else if (key == "forecast") {
            // DATE | ITEM | ITEM | ITEM | ITEM | ITEM
            std::vector<std::string> fields;
            std::string_view rest = value;
            while (true) {
                const std::size_t bar = rest.find('|');
                fields.emplace_back(trimmed(rest.substr(0, bar)));
                if (bar == std::string_view::npos) break;
                rest.remove_prefix(bar + 1);
            }
            // The loop adds at least one field, so fields[0] exists even for an empty value. The
            // date and five items make six fields; an item may be empty, but its bar may not be
            // left out.
            const auto date = parseDateKey(fields[0]);
            if (!date || fields.size() != 6)
                return fail(number,
                            "forecast takes a date and the five weather items, each after a |");
            PendingForecast pinned{*date, {}, number};
            for (std::size_t i = 0; i < 5; ++i) pinned.items[i] = fields[i + 1];
            forecasts.push_back(pinned);
        } else {
            return fail(number, "unknown key '" + key + "'");
        }
        if (end == text.size()) break;
    }

    Calendar& calendar = campaign.calendar;
    if (!calendarGiven && !monthsGiven) return fail(0, "the file names no calendar and no months");
    // Months without a calendar name are allowed. The name is filled in because campaignText
    // writes it on the calendar line, where an empty name would be refused on reading.
    if (calendar.name.empty()) calendar.name = "own";
    if (firstWeekday) {
        // The match is exact, case included, unlike that of keys and seasons.
        const auto found =
            std::find(calendar.weekdays.begin(), calendar.weekdays.end(), *firstWeekday);
        if (found == calendar.weekdays.end())
            return fail(0, "first-weekday '" + *firstWeekday + "' is not one of the weekdays");
        calendar.firstWeekday = static_cast<int>(found - calendar.weekdays.begin());
    }
    // Has to pass before the code below counts days or checks dates with this calendar.
    if (const std::string problem = calendarProblem(calendar); !problem.empty())
        return fail(0, problem);
    for (const MonthDaylight& row : campaign.daylightTable)
        if (row.month < 1 || row.month > static_cast<int>(calendar.months.size()))
            return fail(0, "daylight for month " + std::to_string(row.month) +
                               ", which the calendar does not have");
    // Goes by the shape of the calendar and not its name, so a file that spells out the Gregorian
    // months under another name may have the real moon too. 2001 is a common year, hence 365 days
    // and 28 in the second month.
    const bool gregorianDays = calendar.gregorianLeap && calendar.months.size() == 12 &&
                               yearLength(calendar, 2001) == 365 &&
                               monthLength(calendar, 2001, 2) == 28;
    if (realMoonLine > 0 && !gregorianDays)
        return fail(realMoonLine, "the real moon needs the Gregorian calendar");
    for (const PendingMoon& pending : moons) {
        if (pending.moon.earth) {
            campaign.moons.push_back(pending.moon);
            continue;
        }
        if (!isValidDate(calendar, pending.date))
            return fail(pending.line, "the calendar has no day " + dateKey(pending.date));
        Moon moon = pending.moon;
        // A new moon is a day number with the time as a fraction of the day: day 10 at 12:00 is 10
        // + 720 / 1440.0 = 10.5, and 24:00 gives the start of day 11.
        moon.newMoon =
            static_cast<double>(dayNumber(calendar, pending.date)) + pending.minute / 1440.0;
        campaign.moons.push_back(moon);
    }
    if (!nowGiven && needsClock) return fail(0, "the file has no 'now:' line (the clock)");
    // A calendar file may leave out its clock, which then stands at the first day of year 1.
    // nowLine is still 0 in that case, so a failure below would be told of the file as a whole.
    if (!nowGiven) now = {1, 1, 1};
    if (!isValidDate(calendar, now))
        return fail(nowLine, "the calendar has no day " + dateKey(now));
    campaign.day = dayNumber(calendar, now);
    for (const PendingForecast& pinned : forecasts) {
        if (!isValidDate(calendar, pinned.date))
            return fail(pinned.line, "the calendar has no day " + dateKey(pinned.date));
        // When two forecast lines name the same day, the later one replaces the earlier.
        campaign.forecast[dayNumber(calendar, pinned.date)] = pinned.items;
    }
    return read;
}

std::string campaignText(const Campaign& campaign) {
    const Calendar& calendar = campaign.calendar;
    std::string text = "# Olvar Encounters campaign\n";
    text += "calendar: " + calendar.name + "\n";
    const auto ready = readyCalendar(calendar.name);
    // The name stands alone only when the ready calendar of that name equals this one in full; a
    // changed calendar that kept the name is spelled out.
    if (!ready || !(*ready == calendar)) {
        text += "era: " + calendar.era + "\n";
        text += "weekdays: " + weekdayList(calendar) + "\n";
        text +=
            "first-weekday: " + calendar.weekdays[static_cast<std::size_t>(calendar.firstWeekday)] +
            "\n";
        text += std::string("leap: ") + (calendar.gregorianLeap ? "gregorian" : "none") + "\n";
        for (const Month& month : calendar.months)
            text += std::string(month.intercalary ? "intercalary: " : "month: ") + month.name +
                    " " + std::to_string(month.days) + " " +
                    asciiLowered(seasonName(month.season)) + "\n";
        for (const SeasonStart& start : calendar.seasonStarts)
            text += "season-start: " + std::to_string(start.month) + "-" +
                    std::to_string(start.day) + " " + asciiLowered(seasonName(start.season)) + "\n";
    }
    for (const Moon& moon : campaign.moons) {
        if (moon.earth) {
            text += "moon: " + moon.name + " real\n";
            continue;
        }
        // floor keeps the fraction from 0 up to 1 even for a new moon before day 0: -0.25 is day
        // -1 with 0.75 of a day, or minute 1080, which is 18:00.
        const auto day = static_cast<std::int64_t>(std::floor(moon.newMoon));
        const auto minute =
            static_cast<int>(std::lround((moon.newMoon - static_cast<double>(day)) * 1440.0));
        Campaign at;
        at.day = day;
        // Rounding can give 1440, as a fraction of 0.9999 does (1439.856). Passing the minutes
        // through a scratch clock carries that into 00:00 of the next day.
        advanceMinutes(at, minute);
        text += "moon: " + moon.name + " " + numberText(moon.period) + " " +
                dateKey(dateOfDay(calendar, at.day)) + " " + minuteText(at.minute) + "\n";
    }
    if (campaign.latitude) text += "latitude: " + numberText(*campaign.latitude) + "\n";
    // A sunset at minute 1440 is written as 24:00, the form clockMinute reads back as 1440; 00:00
    // would come back as minute 0.
    for (const MonthDaylight& row : campaign.daylightTable)
        text += "daylight: " + std::to_string(row.month) + " " + minuteText(row.sunrise) + " " +
                (row.sunset >= 1440 ? std::string("24:00") : minuteText(row.sunset)) + "\n";
    text += "now: " + dateKey(dateOfDay(calendar, campaign.day)) + " " +
            minuteText(campaign.minute) + "\n";
    for (const auto& [day, items] : campaign.forecast) {
        text += "forecast: " + dateKey(dateOfDay(calendar, day));
        for (const std::string& item : items) text += " | " + escapedItem(item);
        text += "\n";
    }
    return text;
}

CampaignRead loadCampaignFile(const std::string& path, bool needsClock) {
    CampaignRead read;
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        read.error = "cannot read the file: it does not exist";
        return read;
    }
    // Directories, pipes and devices are turned away before the size test and the read, which need
    // a file with a definite length.
    if (!std::filesystem::is_regular_file(status)) {
        read.error = "cannot read the file: it is not a regular file";
        return read;
    }
    // Tested before anything is read, to bound the memory a load takes. The limit is 16777216
    // bytes, and a file of exactly that size is still read.
    if (std::filesystem::file_size(path, error) > kMaxCampaignBytes || error) {
        read.error = "cannot read the file: it is larger than 16 MB";
        return read;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        read.error = std::string("cannot read the file: ") + std::strerror(errno);
        return read;
    }
    std::ostringstream bytes;
    // An empty file leaves the text empty, and parseCampaign then refuses it for naming neither
    // calendar nor months.
    bytes << in.rdbuf();
    if (in.bad()) {
        read.error = "cannot read the file";
        return read;
    }
    return parseCampaign(bytes.str(), needsClock);
}

std::string saveCampaignFile(const std::string& path, const Campaign& campaign) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::random_device device;
    fs::path temporary = target;
    // The temporary file stands in the target's own directory because a rename works only within
    // one file system. The random number keeps two saves running at once from easily picking the
    // same name.
    temporary += ".tmp" + std::to_string(device() % 1000000);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot write " + temporary.string() + ": " + std::strerror(errno);
        out << campaignText(campaign);
        // Pushes the buffered text out, so that a full disk shows in the test below and not after
        // the old file has been replaced.
        out.flush();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return "cannot write " + temporary.string();
        }
    }
    std::error_code error;
    // Comes after the inner block, whose end closes the stream; Windows does not let a file be
    // renamed while it is held open this way. An existing target is replaced.
    fs::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        // Its outcome goes to an error code of its own, so that a failed cleanup neither throws
        // nor hides why the rename failed.
        fs::remove(temporary, ignored);
        return "cannot replace " + path + ": " + error.message();
    }
    return {};
}

std::string campaignReadMessage(const std::string& path, const CampaignRead& read) {
    if (read.line > 0) return path + ":" + std::to_string(read.line) + ": " + read.error;
    return path + ": " + read.error;
}

}  // namespace olvar
