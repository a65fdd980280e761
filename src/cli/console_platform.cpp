// SPDX-License-Identifier: MIT
#include "cli/console_platform.h"

#include <chrono>
#include <filesystem>
#include <ostream>

namespace olvar::cli {

// Serves code written for a window when there is no user to ask: messages go to the given stream
// at once, and each question returns immediately with an empty text, false or the caller's
// default. Only the presence of a seed matters here, not its value, so seed 0 also selects the
// counting clock. The stream is held by reference and must outlive the platform.
ConsolePlatform::ConsolePlatform(std::ostream& messages, std::optional<std::uint64_t> seed)
    : messages_(messages), counting_(seed.has_value()) {}

void ConsolePlatform::showMessage(const std::string& text) {
    // One message a line: a line break inside a message would split it.
    std::string line = text;
    // Breaks are replaced one for one, so "\r\n" leaves two spaces.
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    messages_ << line << '\n' << std::flush;
}

void ConsolePlatform::showMessageWithDetail(const std::string& text, const std::string& detail) {
    showMessage(text);
    // Unlike the message, the detail keeps its line breaks.
    if (!detail.empty()) messages_ << detail << '\n' << std::flush;
}

std::string ConsolePlatform::chooseOpenFile(const FileDialogRequest&) {
    return {};
}

std::string ConsolePlatform::chooseSaveFile(const FileDialogRequest&) {
    return {};
}

std::string ConsolePlatform::prompt(const std::string&, const std::string&) {
    return {};
}

bool ConsolePlatform::askLookAgain(const std::string&) {
    return false;
}

bool ConsolePlatform::fileExists(const std::string& path) {
    // With an error code the test does not throw for a path that cannot be examined; it answers
    // false.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::uint64_t ConsolePlatform::clockTicks() {
    // Each call uses up a number, so adding or removing a call shifts the ticks that later callers
    // see in a seeded run.
    if (counting_) return count_++;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void ConsolePlatform::setClipboardText(const std::string&) {}

void ConsolePlatform::setClipboardDocument(const std::string&, const std::string&) {}

std::string ConsolePlatform::readSetting(const std::string&, const std::string&,
                                         const std::string& defaultValue) {
    return defaultValue;
}

void ConsolePlatform::writeSetting(const std::string&, const std::string&, const std::string&) {}

}  // namespace olvar::cli
