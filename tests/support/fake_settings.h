// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ports/settings_store.h"

namespace olvar::testing {

// A settings store in memory: "section/key" to value, the writes recorded in order.
class FakeSettings : public virtual SettingsStore {
  public:
    std::map<std::string, std::string> settings;
    std::vector<std::string> settingsWritten;  // "section/key" in write order
    std::string settingsFailure;               // what settingsWriteFailure answers
    // Called each time the store is written out.
    std::function<void()> onSettingsWriteFailure;

    std::string readSetting(const std::string& section, const std::string& key,
                            const std::string& defaultValue) override {
        const auto found = settings.find(section + "/" + key);
        return found == settings.end() ? defaultValue : found->second;
    }

    void writeSetting(const std::string& section, const std::string& key,
                      const std::string& value) override {
        settings[section + "/" + key] = value;
        settingsWritten.push_back(section + "/" + key);
    }

    std::string settingsWriteFailure() override {
        if (onSettingsWriteFailure) onSettingsWriteFailure();
        return settingsFailure;
    }
};

}  // namespace olvar::testing
