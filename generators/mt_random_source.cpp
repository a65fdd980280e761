#include "generators/mt_random_source.h"

#include <array>
#include <utility>

namespace olvar {

MtRandomSource::MtRandomSource(Clock clock, std::uint32_t seed)
    : clock_(std::move(clock)), engine_(seed) {}

float MtRandomSource::draw() {
    constexpr float kScale = 1.0f / 16777216.0f;  // 2^-24
    return static_cast<float>(engine_() >> 8) * kScale;
}

void MtRandomSource::reseed() {
    const std::uint64_t ticks = clock_ ? clock_() : 0;
    // Eight words of the current state's output carry it over; the clock adds its two halves.
    std::array<std::uint32_t, 10> words{};
    for (std::size_t i = 0; i < 8; ++i) words[i] = static_cast<std::uint32_t>(engine_());
    words[8] = static_cast<std::uint32_t>(ticks & 0xFFFFFFFFu);
    words[9] = static_cast<std::uint32_t>(ticks >> 32);
    std::seed_seq sequence(words.begin(), words.end());
    engine_.seed(sequence);
}

}  // namespace olvar
