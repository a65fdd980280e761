// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "ports/messages.h"

namespace olvar::testing {

// Messages recorded and questions answered from a script; an unscripted prompt answers as if the
// user cancelled, an unscripted look-again question with quit.
class FakeMessages : public virtual Messages {
  public:
    // What was shown, in order.
    std::vector<std::string> messages;
    std::vector<std::string> details;  // the detail of each message, empty for none
    std::vector<std::pair<std::string, std::string>> prompts;  // text, default
    std::vector<std::string> lookAgainQuestions;

    // Scripted answers, taken from the front.
    std::deque<std::string> promptAnswers;
    std::deque<bool> lookAgainAnswers;

    void showMessage(const std::string& text) override {
        messages.push_back(text);
        details.emplace_back();
    }
    void showMessageWithDetail(const std::string& text, const std::string& detail) override {
        messages.push_back(text);
        details.push_back(detail);
    }

    std::string prompt(const std::string& text, const std::string& defaultText) override {
        prompts.emplace_back(text, defaultText);
        if (promptAnswers.empty()) return {};
        std::string answer = std::move(promptAnswers.front());
        promptAnswers.pop_front();
        return answer;
    }

    bool askLookAgain(const std::string& text) override {
        lookAgainQuestions.push_back(text);
        if (lookAgainAnswers.empty()) return false;
        const bool answer = lookAgainAnswers.front();
        lookAgainAnswers.pop_front();
        return answer;
    }
};

}  // namespace olvar::testing
