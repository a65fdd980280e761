// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "charts/chart_record.h"
#include "log/log_entry.h"
#include "session/session_recorder.h"
#include "session/session_result.h"

namespace olvar::log {

// The choices a chart result was rolled with.
struct RollChoices {
    bool still = false;
    std::string hours;
    std::string season;
};

// The entry the session's recorder appends for a result of this kind and body, rolled with these
// charts loaded and these choices.
inline LogEntry resultEntry(const std::string& kind, std::string_view body,
                            const ChartStore& charts, const RollChoices& choices) {
    SessionResult result;
    result.kind = kindNamed(kind).value_or(ResultKind::Generate);
    result.body = body;
    result.parameters = {choices.still, choices.hours, choices.season, {}};
    result.charts = loadedCharts(charts);
    return logEntryOf(result);
}

// The entry of a dice-bar roll, as the recorder appends it.
inline LogEntry diceEntry(std::string rolled, std::string parts, std::string shown,
                          std::string total) {
    SessionResult result;
    result.kind = ResultKind::Dice;
    result.dice =
        DiceResult{std::move(rolled), std::move(parts), std::move(shown), std::move(total)};
    result.body = diceRollBody(*result.dice);
    return logEntryOf(result);
}

}  // namespace olvar::log
