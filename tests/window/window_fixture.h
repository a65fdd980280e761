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
    void loadChart(std::int16_t slot, const std::vector<std::pair<int, std::string>>& rows) {
        ChartRecord& chart = window->charts().charts[slot];
        chart.count = static_cast<std::int16_t>(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto limit = static_cast<std::int16_t>(rows[i].first);
            chart.entries[i + 1] = {limit, limit, rows[i].second};
        }
        chart.fileName = "chart" + std::to_string(slot);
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
