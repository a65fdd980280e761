// SPDX-License-Identifier: MIT
#include "output/result_document.h"
#include "session/campaign_clock.h"
#include "window/main/main_window.h"

namespace olvar {

namespace {

// The result's heading and pinned weather, when a campaign is in use; its parameters for the
// report.
void stamped(ResultClock* clock, SessionResult& result, long long spanMinutes) {
    if (clock != nullptr) clock->stamp(result, spanMinutes);
}

}  // namespace

void EncountersWindow::generateEncounters() {
    SessionResult result = session().generate();
    if (result.tooMany)
        platform_.showMessageWithDetail(tooManyEncountersWarning(), result.tooManyWhy);
    stamped(resultClock_, result, stretchMinutes(hoursText()));
    showResult(result);
    recordResult(result);
}

void EncountersWindow::rollSecondary(ChartSlot slot) {
    SessionResult result = session().rollChart(slot);
    stamped(resultClock_, result, 0);
    showResult(result);
    recordResult(result);
}

void EncountersWindow::rollWeather() {
    SessionResult result = session().rollWeather();
    stamped(resultClock_, result, 0);
    showResult(result);
    recordResult(result);
}

}  // namespace olvar
