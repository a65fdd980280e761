// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "ports/file_dialogs.h"

namespace olvar::testing {

// Open and save dialogs answered from a script, every request recorded; an unscripted dialog is
// cancelled.
class FakeFileDialogs : public virtual FileDialogs {
  public:
    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;
    std::deque<std::string> openAnswers;
    std::deque<std::string> saveAnswers;

    std::string chooseOpenFile(const FileDialogRequest& request) override {
        openRequests.push_back(request);
        return take(openAnswers);
    }

    std::string chooseSaveFile(const FileDialogRequest& request) override {
        saveRequests.push_back(request);
        return take(saveAnswers);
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
