// SPDX-License-Identifier: MIT
#pragma once

#include "journeys/journey.h"
#include "session/session_result.h"

namespace olvar {

// What a campaign in use does around the window's results: a journey begins at its clock, and
// each result, once rolled and before it is shown, gets its date and time span (and the pinned
// weather of the day); Generate and journeys may move the clock on. The campaign tool gives it;
// without one the results are as they are.
class ResultClock {
  public:
    virtual ~ResultClock() = default;
    virtual void placeJourney(Journey& journey) = 0;
    // spanMinutes: the stretch of a Generate, the length of a journey, 0 for a single roll.
    virtual void stamp(SessionResult& result, long long spanMinutes) = 0;
};

}  // namespace olvar
