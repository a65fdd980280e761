#pragma once

#include <cstdint>
#include <string>

#include "common/numbers.h"
#include "generators/party_state.h"
#include "journeys/journey.h"

namespace olvar {

// What the roller reads while a journey rolls one segment: the segment's mode and hours and the
// journey's season. The one place a journey speaks to the roller's view of the party.
class JourneyParty : public PartyState {
  public:
    explicit JourneyParty(std::int16_t season) : season_(season) {}

    void enterSegment(const Segment& segment) {
        still_ = segment.mode == SegmentMode::Still;
        hours_ = numberText(segment.hours);
    }

    bool isStill() const override { return still_; }
    std::int16_t currentSeason() const override { return season_; }
    std::string hoursText() const override { return hours_; }

  private:
    std::int16_t season_;
    bool still_ = false;
    std::string hours_ = "0";
};

}  // namespace olvar
