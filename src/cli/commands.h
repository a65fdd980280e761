// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

#include "charts/chart_loader.h"
#include "cli/cli_options.h"

namespace olvar::cli {

// Exit codes of the command line.
inline constexpr int kExitOk = 0;
// A needed chart failed to load or is missing, a check failed, a file could not be read or
// written, or a roll gave a message instead of a result.
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;  // the command line is wrong

// Runs one parsed command: results to out, messages to errors. Gives the exit code.
int runGenerate(const CliOptions& options, std::ostream& out, std::ostream& errors);
int runRoll(const CliOptions& options, std::ostream& out, std::ostream& errors);
int runDice(const CliOptions& options, std::ostream& out, std::ostream& errors);
int runCheck(const CliOptions& options, std::ostream& out, std::ostream& errors);
// check's reason lines for a chart that failed or loaded with warnings: "file:line: why".
void writeLoadProblem(std::ostream& errors, const std::string& file, const LoadProblem& problem);

// render without --pdf: the plain text of the document, as the view reads it.
int runRenderText(const CliOptions& options, std::ostream& out, std::ostream& errors);

// The largest document render takes; saved results are far smaller.
inline constexpr std::size_t kMaxRenderBytes = std::size_t{64} * 1024 * 1024;

// Reads the RTF document render takes; false, with the reason written to errors, when the file
// cannot be read or does not begin as an RTF document does.
bool readRtfDocument(const std::string& path, std::string& rtf, std::ostream& errors);

}  // namespace olvar::cli
