// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "charts/chart_record.h"
#include "interchange/source_table.h"

namespace olvar::interchange {

enum class ExportFormat { Foundry, Markdown, Csv };

// "foundry", "markdown", "csv".
std::optional<ExportFormat> exportFormatNamed(std::string_view name);
const char* exportFormatName(ExportFormat format);
// ".json", ".md", ".csv".
const char* exportExtension(ExportFormat format);

// One loaded chart to export: an encounter chart (its slot's kind) or a weather chart.
struct ExportChart {
    ImportKind kind = ImportKind::Social;
    std::string name;  // the name its tables get ("Greywood Marches Terrain")
    ChartRecord record;
    WeatherChart weather;
};

struct ExportOutcome {
    std::string text;
    // The same, one file's worth each, named for a file: a Foundry table a part (the VTT
    // imports one table a file), a Markdown chart a part.
    std::vector<std::pair<std::string, std::string>> parts;
    std::vector<Notice> notices;  // rows no roll reaches, left out; what the format cannot carry
};

// The charts as Foundry VTT roll tables: one table, or an array of them when there are several
// (the main chart is two, Moving and Still; a weather chart five, one for each item). A link
// rolls on the table its letter names: within these charts a link to that table, else a text
// naming the chart.
ExportOutcome exportFoundry(const std::vector<ExportChart>& charts);

// The charts as Markdown lookup tables of the kind the Obsidian Dice Roller reads: a heading,
// a table whose first header cell is the dice ("dice: 1d100"), the rolls in the first column,
// and a block id after it.
ExportOutcome exportMarkdown(const std::vector<ExportChart>& charts);

// One chart as CSV: the rolls (the dice in the header cell), the still rolls of a main chart,
// the text; a weather chart's five items.
ExportOutcome exportCsv(const ExportChart& chart);

// The table names of a chart: "Name" or, for the main chart, "Name Moving" and "Name Still".
std::string blockIdOf(std::string_view name);

}  // namespace olvar::interchange
