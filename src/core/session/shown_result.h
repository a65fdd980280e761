// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "log/log_entry.h"
#include "output/print_report.h"
#include "session/session_result.h"

namespace olvar {

// A result as the result view shows it, with the state that produced it, kept together so that
// Print, Save and Copy of a result shown again take its own parameters, not whatever the
// controls say later.
struct ShownResult {
    std::string rtf;  // the whole document
    ReportParameters parameters;
    std::string kind = {};   // kindName of its kind ("generate", ...); empty when not known
    std::int64_t logId = 0;  // its entry in the session log; 0 when it has none
};

// The report parameters of these choices and charts: every chart role the report names gets the
// name of the chart that had it, "(none)" when none did.
ReportParameters reportParametersOf(bool still, const std::string& hours, const std::string& season,
                                    std::span<const ResultChart> charts);

// A result of the session as it shows: its document, its own parameters and charts.
ShownResult shownResultOf(const SessionResult& result);
// A logged entry shown again, with the parameters and charts the log kept for it.
ShownResult shownResultOf(const log::LogEntry& entry);

}  // namespace olvar
