#pragma once

#include <string>

#include "cli/cli_options.h"

namespace olvar::cli {

// The one-line usage hint shown after a usage error.
const char* usageHint();

// The help of a command, or the general help for Command::None.
std::string helpText(Command command);

}  // namespace olvar::cli
