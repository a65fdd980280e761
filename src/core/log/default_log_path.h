// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace olvar::log {

// The log the command line uses without --log, where the window keeps it on Linux (Qt's
// AppDataLocation for the application "Olvar Encounters"): $XDG_DATA_HOME, or ~/.local/share
// when that is unset or empty, + "/Olvar Encounters/log.sqlite". The empty text when neither
// XDG_DATA_HOME nor HOME is set. The values are handed in so that callers and tests choose.
std::string defaultLogPath(const char* xdgDataHome, const char* home);

}  // namespace olvar::log
