// SPDX-License-Identifier: MIT
#include "cli/cli_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <string_view>

#include "log/log_entry.h"
#include "log/log_export.h"
#include "log/log_time.h"

namespace olvar::cli {

namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// A whole decimal number made of digits alone, within the type's range.
template <typename T>
std::optional<T> wholeNumber(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(),
                                     [](unsigned char c) { return std::isdigit(c) != 0; }))
        return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

struct SlotOption {
    std::string_view name;
    ChartSlot slot;
};

constexpr std::array<SlotOption, 7> kSlotOptions{{
    {"--main", kMainSlot},
    {"--social", kSocialSlot},
    {"--veg", kVegetationSlot},
    {"--water", kWaterSlot},
    {"--terrain", kTerrainSlot},
    {"--monsters", kMonstersSlot},
    {"--animals", kAnimalsSlot},
}};

constexpr std::array<std::string_view, kSeasonCount + 1> kSeasonWords{"", "spring", "summer",
                                                                      "autumn", "winter"};

std::optional<Command> commandNamed(std::string_view word) {
    if (word == "generate") return Command::Generate;
    if (word == "roll") return Command::Roll;
    if (word == "dice") return Command::Dice;
    if (word == "check") return Command::Check;
    if (word == "render") return Command::Render;
    if (word == "log") return Command::Log;
    if (word == "journey") return Command::Journey;
    if (word == "campaign") return Command::Campaign;
    return std::nullopt;
}

bool takesValue(std::string_view name) {
    static constexpr std::array<std::string_view, 19> kValued{
        "--charts", "--hours",  "--season", "--seed",   "--times",  "--as",  "--pdf",
        "--paper",  "--spring", "--summer", "--autumn", "--winter", "--log", "--session",
        "--kind",   "--search", "--since",  "--format", "--limit"};
    return std::find(kValued.begin(), kValued.end(), name) != kValued.end() ||
           journeyOptionTakesValue(name) || campaignOptionTakesValue(name) ||
           std::any_of(kSlotOptions.begin(), kSlotOptions.end(),
                       [&](const SlotOption& option) { return option.name == name; });
}

}  // namespace

const char* commandName(Command command) {
    switch (command) {
        case Command::Generate:
            return "generate";
        case Command::Roll:
            return "roll";
        case Command::Dice:
            return "dice";
        case Command::Check:
            return "check";
        case Command::Render:
            return "render";
        case Command::Log:
            return "log";
        case Command::Journey:
            return "journey";
        case Command::Campaign:
            return "campaign";
        case Command::None:
            break;
    }
    return "";
}

std::optional<DiceTarget> parseDiceTarget(const std::string& text) {
    if (text == "open") return DiceTarget{DiceTarget::Kind::OpenBoth, 1, 0};
    if (text == "high") return DiceTarget{DiceTarget::Kind::OpenHigh, 1, 0};
    if (text == "low") return DiceTarget{DiceTarget::Kind::OpenLow, 1, 0};
    const auto d = text.find_first_of("dD");
    if (d == std::string::npos) return std::nullopt;
    const std::string_view view(text);
    const auto size = wholeNumber<int>(view.substr(d + 1));
    if (!size || *size < 2) return std::nullopt;
    if (d == 0) return DiceTarget{DiceTarget::Kind::Die, 1, *size};
    const auto count = wholeNumber<int>(view.substr(0, d));
    if (!count || *count < 1) return std::nullopt;
    return DiceTarget{DiceTarget::Kind::SeveralDice, *count, *size};
}

ParseOutcome parseArguments(const std::vector<std::string>& arguments) {
    ParseOutcome outcome;
    CliOptions& options = outcome.options;
    std::vector<std::string> positional;
    bool timesGiven = false;
    bool asGiven = false;
    bool pdfGiven = false;
    bool selectionGiven = false;  // --session, --kind, --search, --since
    bool limitGiven = false;
    std::optional<std::string> format;  // checked once the command is known
    bool optionsEnded = false;

    auto fail = [&](std::string why) {
        outcome.error = std::move(why);
        return outcome;
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
            positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name = argument;
        std::optional<std::string> value;
        if (const auto equals = argument.find('='); equals != std::string::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        if (takesValue(name)) {
            if (!value) {
                if (i + 1 >= arguments.size()) return fail("option " + name + " needs a value");
                value = arguments[++i];
            }
        } else if (value) {
            return fail("option " + name + " takes no value");
        }

        if (name == "--help") {
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else if (name == "--still") {
            options.still = true;
        } else if (name == "--moving") {
            options.still = false;
        } else if (name == "--rtf") {
            options.rtf = true;
        } else if (name == "--charts") {
            options.chartsDir = *value;
        } else if (name == "--hours") {
            options.hours = *value;
        } else if (name == "--season") {
            const auto found =
                std::find(kSeasonWords.begin() + 1, kSeasonWords.end(), lowered(*value));
            if (found == kSeasonWords.end())
                return fail("--season takes spring, summer, autumn or winter, not '" + *value +
                            "'");
            options.season = static_cast<Season>(found - kSeasonWords.begin());
            options.seasonGiven = true;
        } else if (name == "--seed") {
            const auto seed = wholeNumber<std::uint32_t>(*value);
            if (!seed)
                return fail("--seed takes a whole number from 0 to 4294967295, not '" + *value +
                            "'");
            options.seed = *seed;
        } else if (name == "--times") {
            const auto times = wholeNumber<int>(*value);
            if (!times || *times < 1)
                return fail("--times takes a whole number of 1 or more, not '" + *value + "'");
            options.times = *times;
            timesGiven = true;
        } else if (name == "--as") {
            if (*value == "main")
                options.checkAs = CheckKind::Main;
            else if (*value == "secondary")
                options.checkAs = CheckKind::Secondary;
            else if (*value == "weather")
                options.checkAs = CheckKind::Weather;
            else
                return fail("--as takes main, secondary or weather, not '" + *value + "'");
            asGiven = true;
        } else if (name == "--odds") {
            options.odds = true;
        } else if (name == "--format") {
            format = *value;
        } else if (name == "--pdf") {
            if (value->empty()) return fail("--pdf needs a file name");
            options.pdfOut = *value;
            pdfGiven = true;
        } else if (name == "--paper") {
            const std::string paper = lowered(*value);
            if (paper != "a4" && paper != "letter")
                return fail("--paper takes a4 or letter, not '" + *value + "'");
            options.paper = paper;
        } else if (name == "--log") {
            if (value->empty()) return fail("--log needs a file name");
            options.logFile = *value;
        } else if (name == "--record") {
            options.record = true;
        } else if (name == "--session") {
            const auto session = wholeNumber<std::int64_t>(*value);
            if (!session) return fail("--session takes a session number, not '" + *value + "'");
            options.logSession = *session;
            selectionGiven = true;
        } else if (name == "--kind") {
            if (std::find(std::begin(log::kKinds), std::end(log::kKinds), *value) ==
                std::end(log::kKinds))
                return fail(
                    "--kind takes generate, main, social, vegetation, water, terrain, "
                    "weather, dice or journey, not '" +
                    *value + "'");
            options.logKind = *value;
            selectionGiven = true;
        } else if (name == "--limit") {
            const auto limit = wholeNumber<int>(*value);
            if (!limit || *limit < 0)
                return fail("--limit takes a number of entries (0 for all), not '" + *value + "'");
            options.logLimit = *limit;
            limitGiven = true;
        } else if (name == "--search") {
            options.logSearch = *value;
            selectionGiven = true;
        } else if (name == "--since") {
            if (!log::parseLocalTime(*value))
                return fail("--since takes a date as YYYY-MM-DD or YYYY-MM-DD HH:MM, not '" +
                            *value + "'");
            options.logSince = *value;
            selectionGiven = true;
        } else if (name == "--by-campaign-date") {
            options.logByCampaignDate = true;
        } else if (isCampaignOption(name)) {
            const std::string error =
                readCampaignOption(options.campaign, name, value.value_or(""));
            if (!error.empty()) return fail(error);
        } else if (isJourneyOption(name)) {
            const std::string error = readJourneyOption(options.journey, name, value.value_or(""));
            if (!error.empty()) return fail(error);
        } else if (const auto slot =
                       std::find_if(kSlotOptions.begin(), kSlotOptions.end(),
                                    [&](const SlotOption& option) { return option.name == name; });
                   slot != kSlotOptions.end()) {
            options.slotFiles[slot->slot] = *value;
        } else if (const auto season = std::find(kSeasonWords.begin() + 1, kSeasonWords.end(),
                                                 std::string_view(name).substr(2));
                   season != kSeasonWords.end()) {
            options.seasonFiles[static_cast<Season>(season - kSeasonWords.begin())] = *value;
        } else {
            return fail("unknown option " + name);
        }
    }

    if (options.version) return outcome;
    if (positional.empty()) {
        if (options.help) return outcome;
        return fail("no command given");
    }
    const auto command = commandNamed(positional.front());
    if (!command) return fail("unknown command '" + positional.front() + "'");
    options.command = *command;
    positional.erase(positional.begin());
    if (options.help) return outcome;

    const std::string commandWord = commandName(options.command);
    if (timesGiven && options.command != Command::Generate && options.command != Command::Roll &&
        options.command != Command::Dice)
        return fail("--times does not apply to " + commandWord);
    if (asGiven && options.command != Command::Check) return fail("--as applies to check only");
    if (pdfGiven && options.command != Command::Render) return fail("--pdf applies to render only");
    if (!options.paper.empty() && !pdfGiven) return fail("--paper applies to render --pdf only");
    if (options.odds && options.command != Command::Check)
        return fail("--odds applies to check only");
    if (options.record && options.command != Command::Generate &&
        options.command != Command::Roll && options.command != Command::Dice &&
        options.command != Command::Journey)
        return fail("--record applies to generate, roll, dice and journey only");
    if (format) {
        if (options.command == Command::Check && options.odds) {
            if (*format != "text" && *format != "markdown" && *format != "csv" && *format != "json")
                return fail("--format takes text, markdown, csv or json, not '" + *format + "'");
            options.oddsFormat = *format;
        } else if (options.command == Command::Log) {
            if (!log::exportFormatNamed(*format))
                return fail("--format takes text, rtf, markdown or json, not '" + *format + "'");
            options.logFormat = *format;
        } else {
            return fail("--format applies to check --odds and log export only");
        }
    }
    // campaign forecast takes --days and --persistence as journeys do.
    if (!options.journey.firstGiven.empty() && options.command != Command::Journey &&
        options.command != Command::Campaign)
        return fail(options.journey.firstGiven + " applies to journey only");
    if (options.command != Command::Campaign) {
        if (!options.campaign.firstGiven.empty())
            return fail(options.campaign.firstGiven + " applies to campaign only");
        const bool stamped = options.command == Command::Generate ||
                             options.command == Command::Roll ||
                             options.command == Command::Journey;
        if (!options.campaign.campaignFile.empty() && !stamped)
            return fail("--campaign applies to generate, roll and journey only");
        if (options.campaign.advance && options.command != Command::Generate &&
            options.command != Command::Journey)
            return fail("--advance applies to generate and journey only");
        if (options.campaign.advance && options.campaign.campaignFile.empty())
            return fail("--advance needs --campaign FILE");
    }

    switch (options.command) {
        case Command::Generate:
            if (!positional.empty()) return fail("generate takes no argument");
            break;
        case Command::Roll: {
            static constexpr std::array<std::string_view, 6> kTargets{
                "main", "social", "veg", "water", "terrain", "weather"};
            if (positional.size() != 1)
                return fail("roll takes one of main, social, veg, water, terrain, weather");
            if (std::find(kTargets.begin(), kTargets.end(), positional.front()) == kTargets.end())
                return fail("roll takes main, social, veg, water, terrain or weather, not '" +
                            positional.front() + "'");
            options.target = positional.front();
            break;
        }
        case Command::Dice:
            if (positional.size() != 1) return fail("dice takes one of open, high, low, dN, XdN");
            if (!parseDiceTarget(positional.front()))
                return fail(
                    "dice takes open, high, low, dN or XdN with whole N of 2 or more, "
                    "not '" +
                    positional.front() + "'");
            options.target = positional.front();
            break;
        case Command::Check:
            if (positional.empty()) return fail("check needs at least one chart file");
            options.files = positional;
            break;
        case Command::Render:
            if (positional.size() != 1) return fail("render takes one RTF file");
            options.files = positional;
            break;
        case Command::Log: {
            if (positional.empty()) return fail("log takes list, show, export or check");
            const std::string action = positional.front();
            positional.erase(positional.begin());
            if (action == "list")
                options.logAction = LogAction::List;
            else if (action == "show")
                options.logAction = LogAction::Show;
            else if (action == "export")
                options.logAction = LogAction::Export;
            else if (action == "check")
                options.logAction = LogAction::Check;
            else
                return fail("log takes list, show, export or check, not '" + action + "'");
            if (action == "list" && !positional.empty()) return fail("log list takes no argument");
            if (action == "check" && (!positional.empty() || selectionGiven))
                return fail("log check takes no argument");
            if (action == "show" && positional.empty()) return fail("log show needs an entry id");
            if (action == "show" && selectionGiven)
                return fail("log show takes entry ids, not --session, --kind, --search or --since");
            if (format && action != "export") return fail("--format applies to log export only");
            if (limitGiven && action != "list") return fail("--limit applies to log list only");
            if (options.logByCampaignDate && (action == "show" || action == "check"))
                return fail("--by-campaign-date applies to log list and log export only");
            for (const std::string& id : positional) {
                const auto number = wholeNumber<std::int64_t>(id);
                if (!number) {
                    std::string message = "log " + action;
                    message += " takes entry ids, not '" + id + "'";
                    return fail(message);
                }
                options.logIds.push_back(*number);
            }
            break;
        }
        case Command::Journey:
            if (!positional.empty()) return fail("journey takes no argument");
            if (const std::string missing = missingJourneyOption(options.journey); !missing.empty())
                return fail(missing);
            if (options.hours)
                return fail(
                    "--hours does not apply to journey: the plan gives each segment's hours");
            if (options.rtf && options.journey.markdown)
                return fail("--rtf and --markdown cannot both be given");
            break;
        case Command::Campaign: {
            if (options.journey.plan || !options.journey.dailySlots.empty() ||
                options.journey.markdown)
                return fail(
                    "campaign forecast takes --days and --persistence, no other journey option");
            const std::string error = readCampaignArguments(options.campaign, positional,
                                                            options.journey.days.has_value());
            if (!error.empty()) return fail(error);
            break;
        }
        case Command::None:
            break;
    }
    if (selectionGiven && options.command != Command::Log)
        return fail("--session, --kind, --search and --since apply to log only");
    if (limitGiven && options.command != Command::Log)
        return fail("--limit applies to log list only");
    if (options.logByCampaignDate && options.command != Command::Log)
        return fail("--by-campaign-date applies to log list and log export only");
    return outcome;
}

}  // namespace olvar::cli
