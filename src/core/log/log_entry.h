// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace olvar::log {

// The kinds of entry: a generated list, a roll on one chart, the weather, a dice-bar roll, a
// journey.
inline constexpr const char* kKindGenerate = "generate";
inline constexpr const char* kKindMain = "main";
inline constexpr const char* kKindSocial = "social";
inline constexpr const char* kKindVegetation = "vegetation";
inline constexpr const char* kKindWater = "water";
inline constexpr const char* kKindTerrain = "terrain";
inline constexpr const char* kKindWeather = "weather";
inline constexpr const char* kKindDice = "dice";
inline constexpr const char* kKindJourney = "journey";
inline constexpr std::array<const char*, 9> kKinds = {kKindGenerate,   kKindMain,  kKindSocial,
                                                      kKindVegetation, kKindWater, kKindTerrain,
                                                      kKindWeather,    kKindDice,  kKindJourney};

// A chart that took part in a result: its slot ("Main", "Social/Culture", ...), the name shown
// for it, its file and the SHA-256 of the file's content then (empty when it could not be read).
struct ChartUse {
    std::string role;
    std::string name;
    std::string path;
    std::string sha256;
    bool operator==(const ChartUse&) const = default;
};

struct LogEntry {
    std::int64_t id = 0;       // given by the log
    std::int64_t session = 0;  // given by the log
    std::int64_t timeMs = 0;   // milliseconds since 1970 (UTC); 0 on append means now
    std::string kind;

    // What produced a chart result.
    std::optional<bool> still;
    std::string hours;
    std::string season;
    std::vector<ChartUse> charts;

    // A dice-bar roll: what was rolled ("3d6"), its parts ("3d6: 4 + 2 + 6 = 12"), the result
    // and the total after it.
    std::string rolled;
    std::string parts;
    std::string result;
    std::string total;

    // With a campaign in use: the moment the result's span begins, in minutes from the first day
    // of the campaign's calendar, and the span as its heading line tells it.
    std::optional<std::int64_t> campaignMinute;
    std::string campaignWhen;
    std::string rtf;        // the whole document as shown
    std::string plainText;  // its visible text

    // The referee's marks on it: pinned, and a note ("the party fled"), empty when none.
    bool pinned = false;
    std::string note;
};

// One line of the list.
struct EntrySummary {
    std::int64_t id = 0;
    std::int64_t session = 0;
    std::int64_t timeMs = 0;
    std::string kind;
    std::string firstLine;
    bool pinned = false;
    std::string note = {};
    std::string campaignWhen = {};  // empty for an entry without a campaign
};

// Which marks an entry must bear to be listed.
enum class MarkFilter : std::uint8_t { Any, Pinned, Noted };

// Which entries a list or an export takes; every part left empty takes all.
struct LogFilter {
    std::optional<std::int64_t> session;
    std::string kind;
    // Words, all of which must occur in the entry's text, or all in its note; each at the start
    // of a word or inside one (see searchWords in session_log.h).
    std::string search;
    MarkFilter marks = MarkFilter::Any;
    std::optional<std::int64_t> sinceMs;
    int limit = 0;  // 0: no limit
    // In the campaign's order: only the entries with a campaign date, the latest first.
    bool byCampaignDate = false;
};

// The first line of a text that holds anything but blanks, without its surrounding blanks.
std::string firstLine(const std::string& text);

// The line a list shows for an entry: the first line of its text, or the one after it when that
// is the heading with the entry's campaign date and time.
std::string summaryLine(const std::string& text, const std::string& campaignWhen);

}  // namespace olvar::log
