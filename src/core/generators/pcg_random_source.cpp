// SPDX-License-Identifier: MIT
#include "generators/pcg_random_source.h"

#include <utility>

namespace olvar {

namespace {

// The stream of every source in the program; only the state differs between runs.
constexpr std::uint64_t kStream = 0x4F6C766172456E63ull;

}  // namespace

PcgRandomSource::PcgRandomSource(Clock clock, std::uint64_t seed)
    : clock_(std::move(clock)), engine_(seed, kStream) {}

float PcgRandomSource::draw() {
    constexpr float kScale = 1.0f / 16777216.0f;  // 2^-24
    return static_cast<float>(engine_.next() >> 8u) * kScale;
}

void PcgRandomSource::reseed() {
    const std::uint64_t ticks = clock_ ? clock_() : 0;
    // The clock goes through its own mix first, so that neighbouring readings land far apart;
    // the outer mix spreads the sum over the whole state.
    engine_.jumpTo(mix64(engine_.state() + mix64(ticks)));
}

}  // namespace olvar
