// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/chart_slots.h"
#include "interchange/source_table.h"

namespace olvar::interchange {

// "main", "social", "vegetation", "water", "terrain", "monsters", "animals", "weather".
const char* kindName(ImportKind kind);
// The names above, and "veg" and "universal-monsters"/"universal-animals" as well.
std::optional<ImportKind> kindNamed(std::string_view name);
// The slot of an encounter kind; nothing for weather.
std::optional<ChartSlot> slotOf(ImportKind kind);
ImportKind kindOf(ChartSlot slot);
// Whether the kind is rolled open-ended (vegetation, water, terrain and the universal charts).
bool isOpenEnded(ImportKind kind);
// The chart file extension of the kind: ".oen", ".oes", ".oev", ".oew", ".oet", ".oem".
const char* chartExtension(ImportKind kind);

// One line of the import's report: a source entry (or, on the main chart, the rolls that find
// no encounter), its share in the source, its chance there and in the chart.
struct ImportedRow {
    std::string item;
    std::string text;  // what the chart shows, without markup
    std::string share;
    std::string shareStill;
    std::string rolls;  // the chart's rolls for the row ("21-35", "96+"); weather: "4 rows"
    std::string rollsStill;
    double before = 0;
    double after = 0;
    double beforeStill = 0;  // main chart
    double afterStill = 0;
    bool noEncounter = false;
};

struct ChartImport {
    std::optional<Notice> failure;  // nothing was imported
    ImportKind kind = ImportKind::Social;
    std::string tableName;
    std::string dice;      // what the source's chances were taken on
    std::string fileText;  // the chart file, CR LF lines, UTF-8
    int chartRows = 0;
    std::vector<ImportedRow> rows;
    std::vector<Notice> notices;
    double largestDifference = 0;  // between a row's chance before and after
};

// Turns what a reader took from a source into a chart of the kind. table picks one of several
// tables by number (from 1), name or block id; empty for the first (the main chart: one named
// "Moving" when there is one). The chart is named name in its header line.
ChartImport importChart(const SourceRead& read, ImportKind kind, const std::string& table,
                        const std::string& name);

// The report as text: the table, each row with its chances before and after, the largest
// difference, then every decision and warning ("ITEM: message").
std::string importReport(const ChartImport& import);

}  // namespace olvar::interchange
