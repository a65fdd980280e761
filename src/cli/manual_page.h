// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace olvar::cli {

// The OPTIONS section of the manual page, in troff's man macros: every option of the table with
// its value, the commands it belongs to and its help.
std::string manualOptions();

// The SYNOPSIS section's body: every form of every command of the table.
std::string manualSynopsis();

// The heading of a COMMANDS entry: the forms of the table that head the entry ("log list"), or the
// empty text when none does.
std::string manualCommandHeading(std::string_view entry);

// The manual page made from its template: the line "@SYNOPSIS@" replaced by the synopsis, each
// line "@COMMAND entry@" by that entry's heading, and the line "@OPTIONS@" by the options. Gives
// the page, or the empty text with the reason in why: a line missing, an entry of no form or given
// twice, a form whose entry the template lacks.
std::string manualPage(std::string_view pageTemplate, std::string& why);

}  // namespace olvar::cli
