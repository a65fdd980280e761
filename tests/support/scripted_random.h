// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <stdexcept>
#include <vector>

#include "generators/random_source.h"

namespace olvar::testing {

// Draws come from a script; running out of draws is a test failure, thrown so it cannot pass
// unnoticed. Re-seeds are counted.
class ScriptedRandom : public RandomSource {
  public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<float> draws) : draws_(draws.begin(), draws.end()) {}

    void push(float r) { draws_.push_back(r); }
    // The draw that makes a die of this size roll `roll`: the middle of its interval.
    static float forRoll(int roll, int size) {
        return (static_cast<float>(roll) - 0.5f) / static_cast<float>(size);
    }
    void pushRoll(int roll, int size = 100) { push(forRoll(roll, size)); }

    float draw() override {
        if (draws_.empty()) throw std::logic_error("ScriptedRandom: no draws left");
        const float r = draws_.front();
        draws_.pop_front();
        ++drawCount;
        return r;
    }
    void reseed() override { ++reseedCount; }

    std::size_t remaining() const { return draws_.size(); }
    int drawCount = 0;
    int reseedCount = 0;

  private:
    std::deque<float> draws_;
};

}  // namespace olvar::testing
