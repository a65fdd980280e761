// SPDX-License-Identifier: MIT
#include "window/settings/saved_state.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"

namespace olvar {

namespace {

constexpr float kTwipsLimit = 67108864.0F;  // 2^26

double storedNumber(Platform& platform, const char* section, const char* key, int defaultValue) {
    return readNumber(platform.readSetting(section, key, numberText(defaultValue)));
}

}  // namespace

int storedTwips(Platform& platform, const char* section, const char* key, int defaultValue) {
    const auto value = static_cast<float>(storedNumber(platform, section, key, defaultValue));
    if (!std::isfinite(value)) return defaultValue;
    return static_cast<int>(std::lround(std::clamp(value, -kTwipsLimit, kTwipsLimit)));
}

int storedInteger(Platform& platform, const char* section, const char* key, int defaultValue) {
    const std::optional<std::int16_t> value =
        roundToInt16(storedNumber(platform, section, key, defaultValue));
    return value ? *value : defaultValue;
}

}  // namespace olvar
