// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ports/platform.h"

namespace olvar::testing {

// A platform that answers dialogs and prompts from a script and records what was shown.
// An unscripted dialog or prompt answers as if the user cancelled.
class FakePlatform : public Platform {
  public:
    // What was shown, in order.
    std::vector<std::string> messages;
    std::vector<std::string> details;  // the detail of each message, empty for none
    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;
    std::vector<std::pair<std::string, std::string>> prompts;  // text, default
    std::vector<std::string> lookAgainQuestions;

    // Scripted answers, taken from the front.
    std::deque<std::string> openAnswers;
    std::deque<std::string> saveAnswers;
    std::deque<std::string> promptAnswers;
    std::deque<bool> lookAgainAnswers;

    // The clipboard as last set.
    std::string clipboardText;
    std::string clipboardRtf;

    // The settings store: section/key -> value.
    std::map<std::string, std::string> settings;
    std::vector<std::string> settingsWritten;  // "section/key" in write order
    std::string settingsFailure;               // what settingsWriteFailure answers

    // fileExists asks the real file system unless the path is listed here.
    std::set<std::string> existingFiles;
    std::set<std::string> missingFiles;

    // folderWritable asks the real file system unless the folder is listed here: tests run as
    // root, for whom no folder is read-only.
    std::set<std::string> readOnlyFolders;
    // What documentsFolder answers.
    std::string documents;

    std::uint64_t clock = 1;

    void showMessage(const std::string& text) override {
        messages.push_back(text);
        details.emplace_back();
    }
    void showMessageWithDetail(const std::string& text, const std::string& detail) override {
        messages.push_back(text);
        details.push_back(detail);
    }

    std::string chooseOpenFile(const FileDialogRequest& request) override {
        openRequests.push_back(request);
        return take(openAnswers);
    }

    std::string chooseSaveFile(const FileDialogRequest& request) override {
        saveRequests.push_back(request);
        return take(saveAnswers);
    }

    std::string prompt(const std::string& text, const std::string& defaultText) override {
        prompts.emplace_back(text, defaultText);
        return take(promptAnswers);
    }

    bool askLookAgain(const std::string& text) override {
        lookAgainQuestions.push_back(text);
        if (lookAgainAnswers.empty()) return false;
        const bool answer = lookAgainAnswers.front();
        lookAgainAnswers.pop_front();
        return answer;
    }

    bool fileExists(const std::string& path) override {
        if (existingFiles.count(path)) return true;
        if (missingFiles.count(path)) return false;
        std::error_code error;
        return std::filesystem::is_regular_file(path, error);
    }

    bool folderWritable(const std::string& path) override {
        if (readOnlyFolders.count(path)) return false;
        std::error_code error;
        return std::filesystem::is_directory(path, error);
    }

    std::string documentsFolder() override { return documents; }

    std::uint64_t clockTicks() override { return clock++; }

    void setClipboardText(const std::string& text) override {
        clipboardText = text;
        clipboardRtf.clear();
    }

    void setClipboardDocument(const std::string& plainText, const std::string& rtf) override {
        clipboardText = plainText;
        clipboardRtf = rtf;
    }

    std::string readSetting(const std::string& section, const std::string& key,
                            const std::string& defaultValue) override {
        const auto found = settings.find(section + "/" + key);
        return found == settings.end() ? defaultValue : found->second;
    }

    // Called each time the store is written out.
    std::function<void()> onSettingsWriteFailure;
    std::string settingsWriteFailure() override {
        if (onSettingsWriteFailure) onSettingsWriteFailure();
        return settingsFailure;
    }
    void writeSetting(const std::string& section, const std::string& key,
                      const std::string& value) override {
        settings[section + "/" + key] = value;
        settingsWritten.push_back(section + "/" + key);
    }

  private:
    static std::string take(std::deque<std::string>& answers) {
        if (answers.empty()) return {};
        std::string answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }
};

}  // namespace olvar::testing
