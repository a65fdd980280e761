#include "journeys/journey_random.h"

#include <utility>

#include "generators/mt_random_source.h"

namespace olvar {

namespace {

// The program's source started from the seed. Re-seeding would mix the clock in; within a
// journey only the seed may decide, so a re-seed leaves the stream as it is. (Mixing in a
// count instead would be as repeatable, and cost a full re-seed of the engine before every
// open-ended roll.)
class SeededSource : public RandomSource {
  public:
    explicit SeededSource(std::unique_ptr<RandomSource> source) : source_(std::move(source)) {}
    float draw() override { return source_->draw(); }
    void reseed() override {}

  private:
    std::unique_ptr<RandomSource> source_;
};

}  // namespace

std::unique_ptr<RandomSource> makeJourneyRandom(std::uint32_t seed) {
    return std::make_unique<SeededSource>(std::make_unique<MtRandomSource>(nullptr, seed));
}

std::uint32_t journeySeedFromClock(std::uint64_t ticks) {
    // Both halves count: the low one changes fastest, the high one keeps runs apart over time.
    ticks ^= ticks >> 33;
    ticks *= 0xff51afd7ed558ccdULL;
    ticks ^= ticks >> 33;
    return static_cast<std::uint32_t>(ticks);
}

}  // namespace olvar
