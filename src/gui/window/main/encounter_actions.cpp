// SPDX-License-Identifier: MIT
#include "output/result_document.h"
#include "window/main/main_window.h"

namespace olvar {

void EncountersWindow::generateEncounters() {
    const SessionResult result = session().generate();
    if (result.tooMany)
        platform_.showMessageWithDetail(tooManyEncountersWarning(), result.tooManyWhy);
    showBody(result.body);
    recordResult(result);
}

void EncountersWindow::rollSecondary(ChartSlot slot) {
    const SessionResult result = session().rollChart(slot);
    showBody(result.body);
    recordResult(result);
}

void EncountersWindow::rollWeather() {
    const SessionResult result = session().rollWeather();
    showBody(result.body);
    recordResult(result);
}

void EncountersWindow::clearResult() {
    showBody(kNoEncountersGenerated);
}

}  // namespace olvar
