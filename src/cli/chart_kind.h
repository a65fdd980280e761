// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "cli/cli_options.h"

namespace olvar::cli {

// The kind `check` loads a file as: the one asked for, else by extension (.oen main; .oes, .oev,
// .oew, .oet secondary; .oem weather when its first line begins with "OlvarWorks - Weather",
// else secondary). Auto when the extension tells nothing.
CheckKind checkKindOf(const std::string& path, CheckKind asked);

}  // namespace olvar::cli
