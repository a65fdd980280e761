// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "charts/chart_record.h"
#include "ports/settings_store.h"

namespace olvar {

// The layout of the settings store: sections and keys. Numbers are kept as their number text.
namespace settings {

inline constexpr const char* kWindow = "Window";
inline constexpr const char* kLeft = "Left";
inline constexpr const char* kTop = "Top";
inline constexpr const char* kWidth = "Width";
inline constexpr const char* kHeight = "Height";
inline constexpr const char* kWindowState = "WindowState";
// The tool windows' places, each in its own section with the keys above.
inline constexpr const char* kSessionLogWindow = "SessionLogWindow";
inline constexpr const char* kHistoryWindow = "HistoryWindow";
inline constexpr const char* kChartOddsWindow = "ChartOddsWindow";
// In kWindow: "1" while the history panel shows, so that it shows again in the next run.
inline constexpr const char* kHistoryShown = "HistoryShown";

inline constexpr const char* kStartup = "Startup";
inline constexpr const char* kLastDieSize = "LastDieSize";
inline constexpr const char* kLastDieCount = "LastDieCount";
inline constexpr const char* kSeason = "Season";
inline constexpr const char* kMainHours = "MainHours";
inline constexpr const char* kStillMoving = "StillMoving";

inline constexpr const char* kFiles = "Files";
// The folder the last result was saved to, and the recent regions (main chart paths, newest
// first, joined by "|").
inline constexpr const char* kSaveFolder = "SaveFolder";
inline constexpr const char* kRecentRegions = "RecentRegions";
// The result view's zoom, in steps from the normal size.
inline constexpr const char* kResultZoom = "ResultZoom";
inline constexpr const char* kUniversalAnimals = "UniversalAnimals";
inline constexpr const char* kUniversalMonsters = "UniversalMonsters";

// The window states as stored.
inline constexpr int kStateNormal = 0;
inline constexpr int kStateMinimized = 1;
inline constexpr int kStateMaximized = 2;

// The main and secondary charts, in the order they are restored and saved.
struct ChartKey {
    const char* key;
    ChartSlot slot;
};
inline constexpr std::array<ChartKey, 5> kChartKeys{{{"MainChart", kMainSlot},
                                                     {"SocialChart", kSocialSlot},
                                                     {"TerrainChart", kTerrainSlot},
                                                     {"VegChart", kVegetationSlot},
                                                     {"WaterChart", kWaterSlot}}};

// The weather chart keys, by season.
constexpr const char* weatherKey(Season season) {
    switch (season) {
        case Season::Spring:
            return "SpringChart";
        case Season::Summer:
            return "SummerChart";
        case Season::Autumn:
            return "AutumnChart";
        case Season::Winter:
            return "WinterChart";
    }
    return "";
}

}  // namespace settings

// A stored place or size in twips, read as a single-precision number: a damaged text reads as
// its leading number, or 0 when it has none. Only a value that is no finite number (an overflow
// such as "1e999") gives the default; very large values are held to +-2^26 twips.
int storedTwips(SettingsStore& settings, const char* section, const char* key, int defaultValue);

// A stored whole number (the window state): the leading number rounded to the nearest integer,
// 0 when there is none; one outside the 16-bit range gives the default.
int storedInteger(SettingsStore& settings, const char* section, const char* key, int defaultValue);

}  // namespace olvar
