// SPDX-License-Identifier: MIT
#include "cli/cli_options.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "cli/command_table.h"
#include "cli/whole_number.h"
#include "log/log_export.h"

namespace olvar::cli {

// Turns the command line into CliOptions or a single usage error. parseArguments first splits the
// line into options and positional arguments, then finds the command, has each option read its
// value, and last checks arguments and options against that command. Values wait in a list until
// the command is known, because one option name can mean different things to different commands.
// parseDiceTarget reads dice text: "d20" gives one die of 20 sides, "3d6" gives count 3 and size
// 6. parseArguments uses it only as a check and keeps the text as typed.
std::optional<DiceTarget> parseDiceTarget(const std::string& text) {
    if (text == "open") return DiceTarget{DiceTarget::Kind::OpenBoth, 1, 0};
    if (text == "high") return DiceTarget{DiceTarget::Kind::OpenHigh, 1, 0};
    if (text == "low") return DiceTarget{DiceTarget::Kind::OpenLow, 1, 0};
    const auto d = text.find_first_of("dD");
    if (d == std::string::npos) return std::nullopt;
    const std::string_view view(text);
    // When the d comes last, substr starts exactly at the end, which is allowed and gives an empty
    // view instead of throwing.
    const auto size = wholeNumber<int>(view.substr(d + 1));
    if (!size || *size < 2) return std::nullopt;
    // Only a missing count gives Die; "1d20" goes on and becomes SeveralDice with a count of 1.
    if (d == 0) return DiceTarget{DiceTarget::Kind::Die, 1, *size};
    const auto count = wholeNumber<int>(view.substr(0, d));
    if (!count || *count < 1) return std::nullopt;
    return DiceTarget{DiceTarget::Kind::SeveralDice, *count, *size};
}

// On failure the options may already be partly filled, so callers check error before using them.
// The first error found ends the parse.
ParseOutcome parseArguments(const std::vector<std::string>& arguments) {
    ParseOutcome outcome;
    CliOptions& options = outcome.options;
    OptionParse parse{options, std::nullopt};
    std::vector<std::string> positional;
    struct Given {
        // Points at the table's entry and is changed below to the command's own entry of the same
        // name.
        const OptionSpec* option;  // the first of its name, until the command is known
        std::string value;
    };
    std::vector<Given> given;  // in the order of the line
    bool optionsEnded = false;

    // Gives back a copy of outcome with the error set, so each check can end the parse in one
    // statement.
    auto fail = [&](std::string why) {
        outcome.error = std::move(why);
        return outcome;
    };
    // Compares names, so it answers the same before and after an entry is swapped for the
    // command's own.
    auto wasGiven = [&](std::string_view name) {
        return std::any_of(given.begin(), given.end(),
                           [&](const Given& g) { return g.option->name == name; });
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Only a leading "--" makes an option: "-" and "-5" are positional, as is everything after
        // a bare "--".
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
        // Splits at the first equals sign, so "--search=a=b" has the value "a=b". "--search="
        // gives an empty value, which is not the same as none.
        if (const auto equals = argument.find('='); equals != std::string::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        const OptionSpec* option = findOption(name);
        if (option == nullptr) return fail("unknown option " + name);
        if (option->takesValue()) {
            if (!value) {
                if (i + 1 >= arguments.size()) return fail("option " + name + " needs a value");
                // Takes the next argument whatever it looks like, so "--latitude -10" works, and
                // steps past it so it is not read again as an argument of its own.
                value = arguments[++i];
            }
        } else if (value) {
            return fail("option " + name + " takes no value");
        }
        given.push_back({option, value.value_or("")});
    }

    // Options of one name may mean one thing to one command and another to another (--as): each
    // is read as the command takes it, else as the first of its name, for its own errors.
    const Command command = positional.empty()
                                ? Command::None
                                : commandNamed(positional.front()).value_or(Command::None);
    // Runs before the command is checked, so a bad value is reported ahead of an unknown or
    // missing command, and even beside --help or --version.
    for (Given& g : given) {
        if (const OptionSpec* own = findOption(g.option->name, command)) g.option = own;
        if (std::string error = g.option->read(parse, g.option->name, g.value); !error.empty())
            return fail(std::move(error));
    }

    // --version needs no command and skips all later checks.
    if (options.version) return outcome;
    if (positional.empty()) {
        if (options.help) return outcome;
        return fail("no command given");
    }
    if (command == Command::None) return fail("unknown command '" + positional.front() + "'");
    options.command = command;
    // Drops the command word, leaving only the command's own arguments.
    positional.erase(positional.begin());
    // Help for a known command returns before the checks below, so "campaign --help" needs no
    // action or file.
    if (options.help) return outcome;

    // Refuses options that exist but that this command does not take.
    for (const Given& g : given)
        if (findOption(g.option->name, options.command) == nullptr)
            return fail(misplacedOption(g.option->name));
    // The dereference is sound because wasGiven is true only for names found in the table.
    if (wasGiven("--paper") && !wasGiven("--pdf")) return fail(findOption("--paper")->misplaced());
    // --format is held apart in parse until now, since the allowed values and the field it goes to
    // depend on the command. For check it counts only with --odds.
    if (const std::optional<std::string>& format = parse.format) {
        if (options.command == Command::Check && options.check.odds) {
            if (*format != "text" && *format != "markdown" && *format != "csv" && *format != "json")
                return fail("--format takes text, markdown, csv or json, not '" + *format + "'");
            options.check.format = *format;
        } else if (options.command == Command::Log) {
            if (!log::exportFormatNamed(*format))
                return fail("--format takes text, rtf, markdown or json, not '" + *format + "'");
            options.log.format = *format;
        } else {
            return fail(misplacedOption("--format"));
        }
    }
    // --advance moves a campaign's clock, so it means nothing without a campaign file.
    if (options.campaign.advance && options.campaign.campaignFile.empty())
        return fail("--advance needs --campaign FILE");
    // These options pick log entries by a property; the log actions below refuse them where
    // entries are not picked that way.
    const bool selectionGiven =
        wasGiven("--session") || wasGiven("--kind") || wasGiven("--search") || wasGiven("--since");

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
            // The parsed target is used only as a test here; options.target keeps the text.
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
            // With the action removed, whatever remains has to be entry ids.
            positional.erase(positional.begin());
            if (action == "list")
                options.log.action = LogAction::List;
            else if (action == "show")
                options.log.action = LogAction::Show;
            else if (action == "export")
                options.log.action = LogAction::Export;
            else if (action == "check")
                options.log.action = LogAction::Check;
            else
                return fail("log takes list, show, export or check, not '" + action + "'");
            if (action == "list" && !positional.empty()) return fail("log list takes no argument");
            if (action == "check" && (!positional.empty() || selectionGiven))
                return fail("log check takes no argument");
            if (action == "show" && positional.empty()) return fail("log show needs an entry id");
            if (action == "show" && selectionGiven)
                return fail("log show takes entry ids, not --session, --kind, --search or --since");
            // The check above accepted --format for the whole log command; this narrows it to
            // export.
            if (parse.format && action != "export")
                return fail("--format applies to log export only");
            if (wasGiven("--limit") && action != "list")
                return fail(findOption("--limit")->misplaced());
            if (options.log.byCampaignDate && (action == "show" || action == "check"))
                return fail(findOption("--by-campaign-date")->misplaced());
            // Only show and export can have ids left here, as list and check have refused
            // arguments. Export may have none.
            for (const std::string& id : positional) {
                const auto number = wholeNumber<std::int64_t>(id);
                if (!number) {
                    std::string message = "log " + action;
                    message += " takes entry ids, not '" + id + "'";
                    return fail(message);
                }
                options.log.ids.push_back(*number);
            }
            break;
        }
        case Command::Journey:
            if (!positional.empty()) return fail("journey takes no argument");
            // missingJourneyOption gives the error text, or the empty text when the plan is
            // complete.
            if (const std::string missing = missingJourneyOption(options.journey); !missing.empty())
                return fail(missing);
            if (options.hours)
                return fail(
                    "--hours does not apply to journey: the plan gives each segment's hours");
            if (options.rtf && options.journey.markdown)
                return fail("--rtf and --markdown cannot both be given");
            break;
        case Command::Campaign: {
            // --days is stored with the journey options, so the campaign reader is told separately
            // whether it was given.
            const std::string error = readCampaignArguments(options.campaign, positional,
                                                            options.journey.days.has_value());
            if (!error.empty()) return fail(error);
            break;
        }
        case Command::Import:
        case Command::Export: {
            // Import and export share one reader; the flag is true for export.
            const std::string error = readInterchangeArguments(
                options.interchange, options.command == Command::Export, positional);
            if (!error.empty()) return fail(error);
            break;
        }
        // Not reached: an absent or unknown command has already returned above.
        case Command::None:
            break;
    }
    return outcome;
}

}  // namespace olvar::cli
