// SPDX-License-Identifier: MIT
// What building and showing the window loads, in a process of its own so that no other test has
// loaded anything before: no image-format plugin, since every picture the window shows at start
// (the window and folder icons, the group frames, the menu bar's extension button) is drawn.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>

#include "session/session.h"
#include "support/fake_gui_platform.h"
#include "support/scripted_random.h"
#include "window/main/main_window.h"
#include "window/style/focus_ring_style.h"
#include "window/style/group_frame_style.h"

namespace olvar::testing {
namespace {

std::vector<std::string> mappedImagePlugins() {
    std::ifstream maps("/proc/self/maps");
    std::vector<std::string> found;
    for (std::string line; std::getline(maps, line);)
        if (line.find("/imageformats/") != std::string::npos) found.push_back(line);
    return found;
}

TEST(WindowStart, LoadsNoImageFormatPlugin) {
    if (!std::ifstream("/proc/self/maps")) GTEST_SKIP() << "no /proc/self/maps to read";
    // The style the program sets before it builds the window.
    QApplication::setStyle(new FocusRingStyle(new GroupFrameStyle));
    FakeGuiPlatform platform;
    Session session(std::make_unique<ScriptedRandom>());
    EncountersWindow window(platform, session);
    window.show();
    QApplication::processEvents();
    window.grab();  // painted whole
    const std::vector<std::string> loaded = mappedImagePlugins();
    EXPECT_TRUE(loaded.empty()) << loaded.front();
}

}  // namespace
}  // namespace olvar::testing
