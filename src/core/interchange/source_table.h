// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace olvar::interchange {

// The charts a table can be imported as: the main chart, one of the secondary and universal
// charts, or a season's weather chart.
enum class ImportKind { Main, Social, Vegetation, Water, Terrain, Monsters, Animals, Weather };

// Something a reader or the import decided, or found wrong, and the place in the source it
// concerns ("result 3", "line 7", "row 2"; empty for the table as a whole).
struct Notice {
    std::string item;
    std::string message;
};

struct RollRange {
    int low = 0;
    int high = 0;
    bool openTop = false;  // "96+": every roll from low up
    // "-" in a range column: the entry takes no roll (a row a column never reaches).
    bool none() const { return !openTop && high < low; }
};

// One entry of a source table. Texts are chart texts as a chart file holds them: UTF-8 with
// the RTF control words of bold, italic, underline and line breaks.
struct SourceEntry {
    std::string item;
    std::optional<RollRange> range;
    std::optional<RollRange> stillRange;  // a second range column (the main chart's still column)
    std::optional<double> weight;
    std::vector<std::string> texts;  // one; five for a weather table (temperature ... wind)
    bool noEncounter = false;        // "No encounter", or an empty text, on a main chart
};

struct SourceTable {
    std::string name;
    std::string blockId;  // a Markdown table's ^block-id
    std::string formula;  // as written ("1d100", "1d100x>=96"), empty when none
    std::vector<SourceEntry> entries;
};

// What a reader took from a source: its tables, in their order, and what it decided.
struct SourceRead {
    std::vector<SourceTable> tables;
    std::vector<Notice> notices;
    std::optional<Notice> failure;  // the source cannot be read: where and why
};

}  // namespace olvar::interchange
