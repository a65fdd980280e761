// SPDX-License-Identifier: MIT
#include "log/default_log_path.h"

namespace olvar::log {

// Appends the log's fixed path to the first base folder that is neither null nor empty, without
// touching the disk.
std::string defaultLogPath(const char* xdgDataHome, const char* home) {
    std::string base;
    if (xdgDataHome != nullptr && *xdgDataHome != '\0')
        base = xdgDataHome;
    else if (home != nullptr && *home != '\0')
        base = std::string(home) + "/.local/share";
    else
        return {};
    return base + "/Olvar Encounters/log.sqlite";
}

}  // namespace olvar::log
