#include <QPushButton>

#include "generators/encounter_list.h"
#include "log/log_entry.h"
#include "output/encounter_body.h"
#include "output/result_document.h"
#include "output/single_rolls.h"
#include "window/frm_encounters.h"

namespace olvar {

void frmEncounters::connectEncounterActions() {
    connect(cmdEGenerate, &QPushButton::clicked, this, &frmEncounters::generateEncounters);
    connect(cmdSecSocial, &QPushButton::clicked, this, [this] { rollSecondary(kSocialSlot); });
    connect(cmdSecVeg, &QPushButton::clicked, this, [this] { rollSecondary(kVegetationSlot); });
    connect(cmdSecWater, &QPushButton::clicked, this, [this] { rollSecondary(kWaterSlot); });
    connect(cmdSecTerrain, &QPushButton::clicked, this, [this] { rollSecondary(kTerrainSlot); });
    connect(cmdSecWeather, &QPushButton::clicked, this, &frmEncounters::rollWeather);
    connect(cmdEClear, &QPushButton::clicked, this, &frmEncounters::clearResult);
}

void frmEncounters::generateEncounters() {
    const EncounterList list = GenerateEncounters(roller_, *random_, rollContext());
    if (list.tooMany) platform_.showMessageWithDetail(kTooManyEncounters, list.tooManyWhy);
    const std::string body = formatEncounterBody(list.entries);
    showBody(body);
    recordResult(log::kKindGenerate, body);
}

void frmEncounters::rollSecondary(ChartSlot slot) {
    const std::string body = singleRollBody(roller_, slot, rollContext());
    showBody(body);
    const char* kind = slot == kSocialSlot       ? log::kKindSocial
                       : slot == kVegetationSlot ? log::kKindVegetation
                       : slot == kWaterSlot      ? log::kKindWater
                                                 : log::kKindTerrain;
    recordResult(kind, body);
}

void frmEncounters::rollWeather() {
    const std::string body = weatherRollBody(roller_, currentSeason());
    showBody(body);
    recordResult(log::kKindWeather, body);
}

void frmEncounters::clearResult() {
    showBody(kNoEncountersGenerated);
}

}  // namespace olvar
