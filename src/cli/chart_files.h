// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <iosfwd>
#include <string>

#include "charts/chart_record.h"
#include "cli/cli_options.h"
#include "cli/console_platform.h"

namespace olvar::cli {

// The file of every encounter slot and season the command line names; the empty text where none.
struct ChartFiles {
    BySlot<std::string> slots;
    BySeason<std::string> seasons;
};

struct ChartFilesOutcome {
    ChartFiles files;
    std::string error;  // the folder cannot be read, or holds several charts of one kind
};

// The charts of --charts DIR by kind (the one *.oen as main, *.oes social, *.oev vegetation,
// *.oew water, *.oet terrain, the universal and season charts by their default names), each
// replaced by the file its own option names.
ChartFilesOutcome findChartFiles(const CliOptions& options);

// Loads every named chart into the store as the window would, its messages going to the console.
// A weather file that does not exist is reported on the error stream. False when any load failed.
bool loadChartFiles(const ChartFiles& files, ChartStore& store, ConsolePlatform& console,
                    std::ostream& errors);

// The names of the slots among those given that have no rows, joined by ", ".
std::string emptySlots(const ChartStore& store, std::initializer_list<ChartSlot> slots);

}  // namespace olvar::cli
