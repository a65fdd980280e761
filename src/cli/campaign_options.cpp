// SPDX-License-Identifier: MIT
#include "cli/campaign_options.h"

#include <algorithm>

#include "common/numbers.h"

namespace olvar::cli {

namespace {

// A decimal number with an optional minus, nothing else.
std::optional<double> degrees(std::string_view text) {
    // The form is checked without the minus, but readNumber below gets the whole text: "-12.5" is
    // checked as "12.5" and read with its sign.
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
    // Refuses a second point, any other character (so no plus sign, exponent or space) and text
    // without a digit, such as "-" or ".". Both ".5" and "5." pass this check.
    if (digits.empty() || std::count(digits.begin(), digits.end(), '.') > 1 ||
        !std::all_of(digits.begin(), digits.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == '.'; }) ||
        digits.find_first_of("0123456789") == std::string_view::npos)
        return std::nullopt;
    return readNumber(text);
}

}  // namespace

// The adjacent literals join into one text, so each line has to carry its own \n. The last one
// carries two, which leaves a blank line before what is printed next.
const char* campaignHelp() {
    return "A campaign file keeps a calendar, its moons and daylight, the clock and the weather\n"
           "pinned ahead (its form is in the README). new writes one (not over an existing file)\n"
           "on the Gregorian calendar with the real moon, twelve months of thirty days, or the\n"
           "calendar, moons and daylight of a CALENDAR file, its clock at midnight of D (YEAR-\n"
           "MONTH-DAY, default the first day of year 1, today on the Gregorian calendar), at L\n"
           "degrees north (default 45; south below 0). show writes the date, time, season, the\n"
           "moons and the daylight of the clock's day or of D. advance moves the clock by hours,\n"
           "days or minutes, or on to the next HH:MM. forecast pins the weather of the next N\n"
           "days from the clock's day on their seasons' charts, each day following on from the\n"
           "day before as a journey's days do; pinned days hold. --reroll rolls the pinned day D\n"
           "again, the pinned days after it following on from it. Bad dates, times and files are\n"
           "told with the line, exit status 1. Writes replace the file whole.\n\n";
}

// Checks the form of one value and stores it; a repeated option replaces the earlier value. Dates
// stay as typed, because the calendar they are read by is not known yet. Whether the option suits
// the action is left to readCampaignArguments, which runs once all options are read.
std::string readCampaignOption(CampaignOptions& options, std::string_view name,
                               const std::string& value) {
    // Keeps the first name only, for readCampaignArguments to quote in its error: after --date and
    // then --calendar it still holds --date.
    if (name != "--campaign" && name != "--advance" && options.firstGiven.empty())
        options.firstGiven = std::string(name);
    if (name == "--campaign") {
        if (value.empty()) return "--campaign needs a file name";
        options.campaignFile = value;
    } else if (name == "--advance") {
        options.advance = true;
    } else if (name == "--calendar") {
        if (value.empty()) return "--calendar takes gregorian, thirty or a calendar file";
        options.calendar = value;
    } else if (name == "--date") {
        // Refusing the empty text lets an empty date stand for "not given" in later tests. The
        // same holds for reroll.
        if (value.empty()) return "--date needs a date, as in 1492-03-01";
        options.date = value;
    } else if (name == "--latitude") {
        const auto latitude = degrees(value);
        // The missing value is tested first, as the comparisons dereference it. Both ends are
        // allowed: 90 passes and 90.5 does not.
        if (!latitude || *latitude < -90 || *latitude > 90)
            return "--latitude takes degrees from -90 to 90, not '" + value + "'";
        options.latitude = *latitude;
    } else if (name == "--reroll") {
        if (value.empty()) return "--reroll needs a date";
        options.reroll = value;
    }
    return {};
}

// Expects the action as the first argument, the word "campaign" already removed, and options
// filled by readCampaignOption. It stops at the first error, and the fields set until then stay
// set.
std::string readCampaignArguments(CampaignOptions& options,
                                  const std::vector<std::string>& arguments, bool forecastDays) {
    if (arguments.empty()) return "campaign takes new, show, advance or forecast";
    const std::string& action = arguments.front();
    if (action == "new")
        options.action = CampaignAction::New;
    else if (action == "show")
        options.action = CampaignAction::Show;
    else if (action == "advance")
        options.action = CampaignAction::Advance;
    else if (action == "forecast")
        options.action = CampaignAction::Forecast;
    else
        return "campaign takes new, show, advance or forecast, not '" + action + "'";
    // The count includes the action word: advance, file and move make 3, the others have action
    // and file.
    const std::size_t wanted = options.action == CampaignAction::Advance ? 3 : 2;
    if (arguments.size() != wanted)
        return options.action == CampaignAction::Advance
                   ? "campaign advance takes a campaign file and a move (4h, 2d or HH:MM)"
                   : "campaign " + action + " takes one campaign file";
    options.file = arguments[1];
    if (options.file.empty()) return "campaign " + action + " needs a file name";
    if (wanted == 3) options.move = arguments[2];

    const bool makes = options.action == CampaignAction::New;
    // --date and --reroll are let through here because other actions take them; they have their
    // own tests below.
    if (!makes && !options.firstGiven.empty() && options.firstGiven != "--date" &&
        options.firstGiven != "--reroll")
        return options.firstGiven + " applies to campaign new only";
    // Catches a latitude that firstGiven does not show: in "show F --date D --latitude 10" the
    // first name is --date, which passes the test above.
    if (!makes && options.latitude) return "--latitude applies to campaign new only";
    if (options.action != CampaignAction::New && options.action != CampaignAction::Show &&
        !options.date.empty())
        return "--date applies to campaign new and campaign show only";
    if (options.action != CampaignAction::Forecast && !options.reroll.empty())
        return "--reroll applies to campaign forecast only";
    // A forecast needs something to do: days to pin, a day to re-roll, or both together.
    if (options.action == CampaignAction::Forecast && !forecastDays && options.reroll.empty())
        return "campaign forecast needs --days N or --reroll DATE";
    if (options.action != CampaignAction::Forecast && forecastDays)
        return "--days applies to campaign forecast (and journey) only";
    return {};
}

}  // namespace olvar::cli
