#include "charts/chart_loader.h"

namespace olvar {

// Placeholder until the readers land.
bool LoadChart(ChartStore&, Platform&, const std::string&, std::int16_t, LoadProblem*) {
    return false;
}

bool LoadWeatherChart(ChartStore&, Platform&, std::string&, std::int16_t, LoadProblem*) {
    return false;
}

std::string ChooseFile(Platform& platform, const std::string& title,
                       const std::string& initialName, const std::string& filter,
                       int filterIndex) {
    return platform.chooseOpenFile({title, initialName, filter, filterIndex});
}

}  // namespace olvar
