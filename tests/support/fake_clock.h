// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "ports/clock.h"

namespace olvar::testing {

// A clock that ticks once a reading, from `clock`.
class FakeClock : public virtual Clock {
  public:
    std::uint64_t clock = 1;

    std::uint64_t clockTicks() override { return clock++; }
};

}  // namespace olvar::testing
