#include "generators/encounter_list.h"
#include "output/result_document.h"
#include "output/single_rolls.h"
#include "window/main_window.h"

namespace olvar {

void EncountersWindow::generateEncounters() {
    showBody(GenerateEncounterBody(roller_, *random_, *this, platform_));
}

void EncountersWindow::rollSecondary(std::int16_t chartNumber) {
    showBody(singleRollBody(roller_, chartNumber));
}

void EncountersWindow::rollWeather() {
    showBody(weatherRollBody(roller_, currentSeason()));
}

void EncountersWindow::clearResult() {
    showBody(kNoEncountersGenerated);
}

}  // namespace olvar
