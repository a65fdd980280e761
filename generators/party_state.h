#pragma once

#include <cstdint>
#include <string>

namespace olvar {

// The three pieces of window state the generators read, at the moment they need them.
class PartyState {
  public:
    virtual ~PartyState() = default;
    virtual bool isStill() const = 0;                // the "Still" option is selected
    virtual std::int16_t currentSeason() const = 0;  // 1 spring .. 4 winter
    virtual std::string hoursText() const = 0;       // the text of the hours box
};

}  // namespace olvar
