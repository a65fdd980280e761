// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace olvar::cli {

// Whether the command line is `import` or `export` (its first word, or the word after a first
// --help).
bool isInterchangeCommand(const std::vector<std::string>& arguments);

// `import SOURCE --as KIND [--format F] [--table N|NAME] [--name NAME] [--out FILE]` and
// `export CHART... --to F [--as KIND] [--out FILE|DIR]`: charts in from other tools' tables and
// out to them. Gives the exit code.
int runInterchange(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& errors);

// What import's and export's help says before its options (helpText gives the whole help).
std::string importHelp();
std::string exportHelp();

}  // namespace olvar::cli
