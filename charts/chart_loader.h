#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "charts/chart_parser.h"
#include "charts/chart_record.h"
#include "platform/platform.h"

namespace olvar {

// The open-file filter for the universal and weather charts.
inline constexpr const char* kMiscellaneousChartFilter =
    "Olvar Encounter Miscellaneous Charts (*.oem)|*.oem|All Files (*.*)|*.*";

// Where and why a load went wrong, beyond the message the user is shown: the line of the file
// (counted from 1) of the row that failed, or of the first limit out of order. 0 when the
// problem has no line (the file could not be opened) or there was none.
struct LoadProblem {
    int line = 0;
    std::string why;
    // Texts of a chart that loaded which would spoil a result (unbalanced braces, \bin).
    std::vector<LineNote> textWarnings;
};

// The problem as lines "line N: why" (or the why alone when it has no line), the text
// warnings after it: what a message box about the load shows as its detail.
std::string problemDetail(const LoadProblem& problem);

// Reads an encounter chart file into slot chartNumber (the main kind for 1, the secondary kind
// for 2 to 7) and shows any error or warning itself, through the platform.
bool LoadChart(ChartStore& store, Platform& platform, const std::string& path,
               std::int16_t chartNumber, LoadProblem* problem = nullptr);

// Makes sure the path names an existing file, asking the user when it does not (the chosen path
// comes back through the argument), then reads it into the season's weather chart. A cancelled
// prompt gives false with no message.
bool LoadWeatherChart(ChartStore& store, Platform& platform, std::string& path, std::int16_t season,
                      LoadProblem* problem = nullptr);

// The parts of the two readers after the file has been read: check and store the bytes of a
// chart file as if read from path, and show the messages. LoadChart and LoadWeatherChart read
// the file whole and hand its bytes here; the fuzzer comes straight here.
bool loadChartFromBytes(ChartStore& store, Platform& platform, const std::string& path,
                        std::int16_t chartNumber, std::string_view bytes,
                        LoadProblem* problem = nullptr);
bool loadWeatherChartFromBytes(ChartStore& store, Platform& platform, const std::string& path,
                               std::int16_t season, std::string_view bytes,
                               LoadProblem* problem = nullptr);

// The open-file dialog: gives the chosen path, or the empty text when the user cancels.
std::string ChooseFile(Platform& platform, const std::string& title, const std::string& initialName,
                       const std::string& filter, int filterIndex);

}  // namespace olvar
