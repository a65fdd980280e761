/*
 * Runs the encounter, secondary and weather rolls: each result is formatted as a text body, shown,
 * and then recorded under the kind of its roll, while clearing shows a fixed text and records
 * nothing.
 */
#include "generators/encounter_list.h"
#include "log/log_entry.h"
#include "output/encounter_body.h"
#include "output/result_document.h"
#include "output/single_rolls.h"
#include "window/main_window.h"

namespace olvar {

void EncountersWindow::generateEncounters() {
    const EncounterList list = GenerateEncounters(roller_, *random_, rollContext());
    // The message does not end the method: the entries in the list are still shown and recorded.
    if (list.tooMany) platform_.showMessageWithDetail(kTooManyEncounters, list.tooManyWhy);
    const std::string body = formatEncounterBody(list.entries);
    showBody(body);
    recordResult(log::kKindGenerate, body);
}

void EncountersWindow::rollSecondary(ChartSlot slot) {
    const std::string body = singleRollBody(roller_, slot, rollContext());
    showBody(body);
    // Terrain is the fallback, so a new chart slot needs its own case here or its rolls are logged
    // as terrain.
    const char* kind = slot == kSocialSlot       ? log::kKindSocial
                       : slot == kVegetationSlot ? log::kKindVegetation
                       : slot == kWaterSlot      ? log::kKindWater
                                                 : log::kKindTerrain;
    recordResult(kind, body);
}

void EncountersWindow::rollWeather() {
    const std::string body = weatherRollBody(roller_, currentSeason());
    showBody(body);
    recordResult(log::kKindWeather, body);
}

void EncountersWindow::clearResult() {
    showBody(kNoEncountersGenerated);
}

}  // namespace olvar
