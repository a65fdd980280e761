// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "charts/chart_parser.h"
#include "charts/chart_record.h"

namespace olvar::testing {

// Chart files in memory: the header, then one line per row, CR LF ended. Row i sits on line
// i + 1 of its file.
inline std::string chartBytes(std::string_view header, const std::vector<std::string>& rows) {
    std::string bytes = std::string(header) + "\r\n";
    for (const std::string& row : rows) bytes += row + "\r\n";
    return bytes;
}

class OddsStore {
  public:
    OddsStore() : store_(std::make_unique<ChartStore>()) {}

    // Rows as in the file: "limit,still,text" for slot 1, "limit,text" for the others.
    void chart(ChartSlot slot, const std::vector<std::string>& rows) {
        ChartRecord& record = store_->charts[slot];
        const EncounterParse parse = parseEncounterChart(
            chartBytes(slot == kMainSlot ? kMainHeader : kSecondaryHeader, rows), slot == kMainSlot,
            record);
        ASSERT_FALSE(parse.failure) << parse.failure->why;
        record.fileName = "slot" + std::to_string(slotNumber(slot));
    }
    void weather(Season season, const std::vector<std::string>& rows) {
        const auto failure =
            parseWeatherChart(chartBytes(kWeatherHeader, rows), store_->weatherCharts[season]);
        ASSERT_FALSE(failure) << failure->why;
    }
    const ChartStore& store() const { return *store_; }

  private:
    std::unique_ptr<ChartStore> store_;
};

}  // namespace olvar::testing
