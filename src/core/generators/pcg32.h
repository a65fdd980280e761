// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace olvar {

// PCG32 (O'Neill's PCG-XSH-RR with a 64-bit state and 32-bit output): a 64-bit linear
// congruential step followed by a xorshift and a data-dependent rotation. Seeding follows the
// reference pcg32_srandom_r, so a (state, stream) pair gives the reference sequence.
class Pcg32 {
  public:
    constexpr Pcg32(std::uint64_t initState, std::uint64_t stream) { seed(initState, stream); }

    constexpr void seed(std::uint64_t initState, std::uint64_t stream) {
        state_ = 0;
        increment_ = (stream << 1u) | 1u;
        next();
        state_ += initState;
        next();
    }

    // Moves the generator to another point of its sequence, keeping its stream.
    constexpr void jumpTo(std::uint64_t state) { state_ = state; }
    constexpr std::uint64_t state() const { return state_; }

    constexpr std::uint32_t next() {
        const std::uint64_t old = state_;
        state_ = old * kMultiplier + increment_;
        const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rotation = static_cast<std::uint32_t>(old >> 59u);
        return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
    }

  private:
    static constexpr std::uint64_t kMultiplier = 6364136223846793005ull;
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 1;
};

// The SplitMix64 finalizer (Steele, Lea and Flood): a bijection of 64-bit values whose every
// output bit depends on every input bit.
constexpr std::uint64_t mix64(std::uint64_t z) {
    z = (z ^ (z >> 30u)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27u)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31u);
}

}  // namespace olvar
