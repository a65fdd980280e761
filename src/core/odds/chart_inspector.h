// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "charts/chart_record.h"
#include "odds/chart_odds.h"
#include "odds/roll_distribution.h"

namespace olvar::odds {

// Exact odds and hazards of the loaded charts, as the chart roller and the encounter list use
// them with fair dice. Links resolve against the whole store.
class ChartInspector {
  public:
    explicit ChartInspector(const ChartStore& store);

    // One encounter slot; its rows come with their chances and file lines.
    ChartOdds encounterChart(ChartSlot slot) const;
    // One season's weather chart, named by file.
    ChartOdds weatherChart(Season season, const std::string& file) const;
    // Every slot and season that holds rows, slots first.
    OddsReport everything(const BySeason<std::string>& weatherFiles) const;

    // The chance that one roll on the main chart gives no encounter, still or moving.
    double noEncounterChance(bool still) const;

  private:
    const ChartStore& store_;
    OpenEndedDistribution openEnded_;
};

// Convenience for one-off callers.
OddsReport inspectCharts(const ChartStore& store, const BySeason<std::string>& weatherFiles);

}  // namespace olvar::odds
