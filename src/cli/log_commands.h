// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>

#include "cli/cli_options.h"

namespace olvar::cli {

// log list | show | export on the log of --log FILE or the default one. Gives the exit code.
int runLog(const CliOptions& options, std::ostream& out, std::ostream& errors);

}  // namespace olvar::cli
