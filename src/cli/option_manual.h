// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace olvar::cli {

// The OPTIONS section of the manual page, in troff's man macros: every option of the table with
// its value, the commands it belongs to and its help.
std::string manualOptions();

}  // namespace olvar::cli
