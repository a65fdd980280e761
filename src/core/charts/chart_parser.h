// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/chart_record.h"

namespace olvar {

// The headers, compared case-sensitively on their own length; the rest of the line is free.
inline constexpr std::string_view kMainHeader = "OlvarWorks - Encounter";
inline constexpr std::string_view kSecondaryHeader = "OlvarWorks - Secondary Encounter";
inline constexpr std::string_view kWeatherHeader = "OlvarWorks - Weather";

// The errors of our own that a chart file can raise; the system's errors (opening, reading)
// keep the system's numbers.
inline constexpr int kTypeMismatchError = 13;      // a limit is not a number
inline constexpr int kOverflowError = 6;           // a limit lies outside the 16-bit range
inline constexpr int kInputPastEndError = 62;      // the file ends inside a row or header
inline constexpr int kUnclosedQuoteError = 1001;   // a quoted field does not close on its line
inline constexpr int kTextAfterQuoteError = 1002;  // more text follows a closing quote

// Why a chart could not be read: the step in progress (one of " reading first line of file",
// ": file not of proper format -", " reading file", " building chart",
// ": chart file too large -"), the error number and its description (0 and the empty text when
// nothing raised an error), and, for a problem report, the line (0 when none) and a short why.
struct ChartFailure {
    std::string stage;
    int errorNumber = 0;
    std::string description;
    int line = 0;
    std::string why;
};

// The first limit found lower than the one in the row before it: the value as read, the one
// before it, and its line.
struct OrderProblem {
    double value = 0;
    double previous = 0;
    int line = 0;
    bool stillColumn = false;  // found in the still limits of a main chart
};

// Something about one line of a chart that loaded which its author should mend.
struct LineNote {
    int line = 0;
    std::string why;
};

struct EncounterParse {
    std::optional<ChartFailure> failure;
    std::optional<OrderProblem> outOfOrder;  // only when the chart loaded
    std::vector<LineNote> textWarnings;      // texts that spoil the result (text_warnings.h)
};

// Reads the bytes of an encounter chart file into record: the main kind (limit, still limit,
// text) when mainKind, else the secondary kind (limit, text). The rows go straight into the
// record, which has no rows after every failure; its file name is left alone.
EncounterParse parseEncounterChart(std::string_view bytes, bool mainKind, ChartRecord& record);

// Reads the bytes of a weather chart file into chart; gives the failure, if any. No rows are
// left after a failure. Items that would spoil a result go to textWarnings when given.
std::optional<ChartFailure> parseWeatherChart(std::string_view bytes, WeatherChart& chart,
                                              std::vector<LineNote>* textWarnings = nullptr);

}  // namespace olvar
