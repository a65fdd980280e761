// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace olvar {

// The per-user settings store of the application "Olvar Encounters": values by section and key.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    virtual std::string readSetting(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) = 0;
    virtual void writeSetting(const std::string& section, const std::string& key,
                              const std::string& value) = 0;
    // Writes out the settings written so far, where the store keeps them back, and gives the
    // message that they could not be kept ("Error saving settings to FILE: reason"), or the empty
    // text when all of them were.
    virtual std::string settingsWriteFailure() { return {}; }
};

}  // namespace olvar
