// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "interchange/source_table.h"

namespace olvar::interchange {

// The chance the source gives each entry of a table, and to rolls that find no entry.
struct SourceChances {
    std::vector<double> entries;  // in the order of the table's entries
    std::vector<std::string>
        shares;        // each entry's share as the source gives it: "1-4", "weight 2"
    double none = 0;   // rolls that find nothing (kept only for the main chart)
    std::string dice;  // the dice the chances were taken on, as a formula
};

// How a table's entries share the rolls. By ranges when every entry has one, on the table's
// formula, else on a die from 1 to the highest roll (an open range such as "96+" on a chart of
// the open-ended kinds: this program's open-ended roll); by weights otherwise. Every decision
// goes to notices with the entry it concerns:
//  - a formula whose die does not match the ranges is read as the die the ranges fill;
//  - rolls in two ranges stay with the entry listed first;
//  - rolls in no range: on the main chart no encounter, elsewhere left out, the other entries
//    sharing their chance;
//  - weights that disagree with the ranges: the ranges count;
//  - entries without range or weight: weight 1.
// still reads the second range column where entries have one. keepNone: the main chart, where a
// roll may find nothing; openEnded: the chart is of a kind rolled open-ended.
SourceChances sourceChances(const SourceTable& table, bool still, bool keepNone, bool openEnded,
                            std::vector<Notice>& notices);

}  // namespace olvar::interchange
