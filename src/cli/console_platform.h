// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "ports/platform.h"

namespace olvar::cli {

// The platform of the command line: every message box becomes one line on the error stream (its
// detail, when it has one, the lines after it),
// every dialog and prompt is answered as if the user cancelled,
// settings are neither read nor kept, and the clipboard is ignored. With a seed the clock counts 0,
// 1, 2, ... so that runs repeat exactly; otherwise it reads the steady clock.
class ConsolePlatform : public Platform {
  public:
    ConsolePlatform(std::ostream& messages, std::optional<std::uint64_t> seed);

    void showMessage(const std::string& text) override;
    void showMessageWithDetail(const std::string& text, const std::string& detail) override;
    std::string chooseOpenFile(const FileDialogRequest& request) override;
    std::string chooseSaveFile(const FileDialogRequest& request) override;
    std::string prompt(const std::string& text, const std::string& defaultText) override;
    bool askLookAgain(const std::string& text) override;
    bool fileExists(const std::string& path) override;
    std::uint64_t clockTicks() override;
    void setClipboardText(const std::string& text) override;
    void setClipboardDocument(const std::string& plainText, const std::string& rtf) override;
    std::string readSetting(const std::string& section, const std::string& key,
                            const std::string& defaultValue) override;
    void writeSetting(const std::string& section, const std::string& key,
                      const std::string& value) override;

  private:
    std::ostream& messages_;
    bool counting_;
    std::uint64_t count_ = 0;
};

}  // namespace olvar::cli
