// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace olvar::cli {

enum class Command : std::uint8_t {
    None,
    Generate,
    Roll,
    Dice,
    Check,
    Render,
    Log,
    Journey,
    Campaign,
    Import,
    Export
};

// The command name as typed ("generate"), for help and messages.
const char* commandName(Command command);

// The commands an option belongs to.
class CommandSet {
  public:
    constexpr CommandSet(std::initializer_list<Command> commands) {
        for (const Command command : commands) bits_ |= bit(command);
    }
    constexpr bool has(Command command) const { return (bits_ & bit(command)) != 0; }
    constexpr bool holds(CommandSet other) const { return (bits_ & other.bits_) == other.bits_; }
    constexpr bool operator==(const CommandSet&) const = default;
    // "generate, roll and dice"
    std::string names() const;

  private:
    static constexpr std::uint16_t bit(Command command) {
        return static_cast<std::uint16_t>(1U << static_cast<unsigned>(command));
    }
    std::uint16_t bits_ = 0;
};

// Every command of the command line but import and export, which read none of the chart choice.
inline constexpr CommandSet kEveryCommand{Command::Generate, Command::Roll,    Command::Dice,
                                          Command::Check,    Command::Render,  Command::Log,
                                          Command::Journey,  Command::Campaign};

struct OptionParse;

// Reads an option into the command line being parsed; gives the usage error, or the empty text.
using OptionReader = std::string (*)(OptionParse& parse, std::string_view name,
                                     const std::string& value);

// One option of the command line: how it is written, the commands it belongs to and its line of
// help. The parser, --help and the manual page are all made from the table of these.
struct OptionSpec {
    std::string_view name;   // "--times"
    std::string_view value;  // what the help calls its value ("N"); empty for a flag
    CommandSet commands;
    std::string_view help;
    OptionReader read = nullptr;
    // Where the option applies, when its commands alone do not say it ("render --pdf").
    std::string_view where = {};

    bool takesValue() const { return !value.empty(); }
    // Whether it belongs to every command of kEveryCommand (and maybe import and export too).
    bool everyCommand() const { return commands.holds(kEveryCommand); }
    // Where the option applies: "render --pdf"; "generate", "roll", "dice".
    std::vector<std::string> places() const;
    // "render --pdf", "generate, roll and dice"
    std::string appliesTo() const;
    // The usage error of the option given to a command it does not belong to.
    std::string misplaced() const;
};

// Every option, in the order of the help.
std::span<const OptionSpec> optionTable();

// The option of the name that the command takes. With Command::None, the first of the name: the one
// read when the command is not known or does not take the option.
const OptionSpec* findOption(std::string_view name, Command command = Command::None);

// The usage error of the option given to a command none of the options of its name belongs to:
// "--as applies to check, import and export only".
std::string misplacedOption(std::string_view name);

}  // namespace olvar::cli
