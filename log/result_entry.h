#pragma once

#include <string>
#include <string_view>

#include "charts/chart_record.h"
#include "log/log_entry.h"

namespace olvar::log {

// The choices a chart result was rolled with.
struct RollChoices {
    bool still = false;
    std::string hours;
    std::string season;  // its name, "Spring" ...
};

// The entry of a result shown from this body: the document, its plain text, the choices and
// every loaded chart with the hash of its file.
LogEntry resultEntry(std::string kind, std::string_view body, const ChartStore& charts,
                     const RollChoices& choices);

// The entry of a dice-bar roll: what was rolled, its parts, the result and the total after it.
LogEntry diceEntry(std::string rolled, std::string parts, std::string result, std::string total);

}  // namespace olvar::log
