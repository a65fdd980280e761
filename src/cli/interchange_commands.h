// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <string>

#include "cli/cli_options.h"

namespace olvar::cli {

// `import SOURCE --as KIND [--format F] [--table N|NAME] [--name NAME] [--out FILE]`: a chart from
// another tool's table. Gives the exit code.
int runImport(const CliOptions& options, std::ostream& out, std::ostream& errors);

// `export CHART... --to F [--as KIND] [--out FILE|DIR]`: charts as other tools' tables. Gives the
// exit code.
int runExport(const CliOptions& options, std::ostream& out, std::ostream& errors);

// What import's and export's help says between its usage lines and its options (helpText gives
// the whole help).
std::string importHelp();
std::string exportHelp();

}  // namespace olvar::cli
