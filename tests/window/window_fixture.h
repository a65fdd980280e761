// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "support/fake_gui_platform.h"
#include "support/scripted_random.h"
#include "view/result_view.h"
#include "window/main/main_window.h"
#include "window/tools/session_log/session_log_window.h"

namespace olvar::testing {

// A window on the fake platform with scripted draws.
class WindowTest : public ::testing::Test {
  protected:
    WindowTest() { window = std::make_unique<EncountersWindow>(platform, session); }

    // Fills a slot with rows of (limit, text); the still limit equals the limit.
    void loadChart(int slot, const std::vector<std::pair<int, std::string>>& rows) {
        loadChart(*slotFromNumber(slot), rows);
    }
    void loadChart(ChartSlot slot, const std::vector<std::pair<int, std::string>>& rows) {
        ChartRecord& chart = session.store().charts[slot];
        chart.rows.clear();
        for (const auto& [limit, text] : rows) {
            const auto limit16 = static_cast<std::int16_t>(limit);
            chart.rows.push_back({limit16, limit16, text});
        }
        chart.fileName = "chart" + std::to_string(slotNumber(slot));
        // As a load leaves it: the path made absolute and the hash of what was read.
        chart.source = {"/charts/" + chart.fileName, "hash of " + chart.fileName};
    }

    template <class T>
    T* control(const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    // The controls by their objectNames.
    QPushButton* button(const char* name) { return control<QPushButton>(name); }
    QLabel* label(const char* name) { return control<QLabel>(name); }
    QGroupBox* frame(const char* name) { return control<QGroupBox>(name); }
    QComboBox* combo(const char* name) { return control<QComboBox>(name); }
    QRadioButton* option(const char* name) { return control<QRadioButton>(name); }
    ResultView* view() { return window->resultView(); }
    // The menu bar's height: the designed client area lies below it.
    int menuHeight() { return window->menuBar()->sizeHint().height(); }
    // The log window's desktop: the window's own fake platform.
    SessionLogDesktop logDesktop() { return {platform, platform, platform, platform}; }

    FakeGuiPlatform platform;
    ScriptedRandom* random = nullptr;
    // The session the window works on, its draws scripted through random.
    Session session{[this] {
        auto scripted = std::make_unique<ScriptedRandom>();
        random = scripted.get();
        return scripted;
    }()};
    std::unique_ptr<EncountersWindow> window;
};

}  // namespace olvar::testing
