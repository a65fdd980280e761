// SPDX-License-Identifier: MIT
#include "cli/random_setup.h"

namespace olvar::cli {

std::unique_ptr<RandomSource> makeRandomSource(Platform& platform,
                                               std::optional<std::uint64_t> seed) {
    return olvar::makeRandomSource([&platform] { return platform.clockTicks(); }, seed);
}

}  // namespace olvar::cli
