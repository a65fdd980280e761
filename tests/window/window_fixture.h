#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QWidget>

#include "support/fake_gui_platform.h"
#include "support/scripted_random.h"
#include "window/frm_encounters.h"

namespace olvar::testing {

// A window on the fake platform with scripted draws.
class WindowTest : public ::testing::Test {
  protected:
    WindowTest() {
        auto scripted = std::make_unique<ScriptedRandom>();
        random = scripted.get();
        window = std::make_unique<frmEncounters>(platform, std::move(scripted));
    }

    // Fills a slot with rows of (limit, text); the still limit equals the limit.
    void loadChart(int slot, const std::vector<std::pair<int, std::string>>& rows) {
        loadChart(*slotFromNumber(slot), rows);
    }
    void loadChart(ChartSlot slot, const std::vector<std::pair<int, std::string>>& rows) {
        ChartRecord& chart = window->charts().charts[slot];
        chart.rows.clear();
        for (const auto& [limit, text] : rows) {
            const auto limit16 = static_cast<std::int16_t>(limit);
            chart.rows.push_back({limit16, limit16, text});
        }
        chart.fileName = "chart" + std::to_string(slotNumber(slot));
    }

    template <class T>
    T* control(const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    FakeGuiPlatform platform;
    ScriptedRandom* random = nullptr;
    std::unique_ptr<frmEncounters> window;
};

}  // namespace olvar::testing
