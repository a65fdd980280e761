// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "cli/cli_options.h"

namespace olvar::cli {

// What --version writes: the program, its version and its licence.
std::string versionText();

// The one-line usage hint shown after a usage error.
std::string usageHint();

// The help of a command, or the general help for Command::None.
std::string helpText(Command command);

}  // namespace olvar::cli
