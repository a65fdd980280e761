// SPDX-License-Identifier: MIT
#include "window/settings/saved_state.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"

namespace olvar {

namespace {

// Turns stored setting text into integers, giving the caller's default when a number cannot be
// used.
constexpr float kTwipsLimit = 67108864.0F;  // 2^26

double storedNumber(SettingsStore& settings, const char* section, const char* key,
                    int defaultValue) {
    return readNumber(settings.readSetting(section, key, numberText(defaultValue)));
}

}  // namespace

int storedTwips(SettingsStore& settings, const char* section, const char* key, int defaultValue) {
    const auto value = static_cast<float>(storedNumber(settings, section, key, defaultValue));
    // Tested after the narrowing, since 1e39 is finite as a double but not as a float, and before
    // the clamp, which would turn infinity into the limit.
    if (!std::isfinite(value)) return defaultValue;
    return static_cast<int>(std::lround(std::clamp(value, -kTwipsLimit, kTwipsLimit)));
}

int storedInteger(SettingsStore& settings, const char* section, const char* key, int defaultValue) {
    // 2.7 gives 3, while 40000 gives an empty optional and so the default.
    const std::optional<std::int16_t> value =
        roundToInt16(storedNumber(settings, section, key, defaultValue));
    return value ? *value : defaultValue;
}

}  // namespace olvar
