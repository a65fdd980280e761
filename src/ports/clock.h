// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace olvar {

// A high-resolution clock, mixed into the random source when it is re-seeded and giving a
// journey its seed when none is typed.
class Clock {
  public:
    virtual ~Clock() = default;

    virtual std::uint64_t clockTicks() = 0;
};

}  // namespace olvar
