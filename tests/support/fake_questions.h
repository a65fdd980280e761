// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/questions.h"
#include "support/fake_messages.h"

namespace olvar::testing {

// The window's questions answered from a script, every question recorded: a confirmation is
// answered No, a choice and a note cancelled and unsaved changes Cancel when nothing is scripted.
// The messages are left to the class that takes this one in.
class ScriptedQuestions : public virtual Questions {
  public:
    std::deque<bool> confirmAnswers;
    std::vector<std::string> confirmations;
    std::vector<std::string> confirmActions;
    bool confirm(const std::string& text, const std::string& action) override {
        confirmations.push_back(text);
        confirmActions.push_back(action);
        return take(confirmAnswers, false);
    }

    // The note each prompt started from is recorded; an answer of nothing is a cancelled prompt.
    std::deque<std::optional<std::string>> noteAnswers;
    std::vector<std::string> noteRequests;
    std::optional<std::string> askNote(const std::string& note) override {
        noteRequests.push_back(note);
        return take(noteAnswers, std::optional<std::string>());
    }

    std::deque<int> itemAnswers;
    std::vector<std::string> itemQuestions;
    int chooseItem(const std::string& text, const std::vector<std::string>& /*items*/) override {
        itemQuestions.push_back(text);
        return take(itemAnswers, -1);
    }

    std::deque<UnsavedChoice> unsavedAnswers;
    std::vector<std::string> unsavedQuestions;
    UnsavedChoice askUnsavedChanges(const std::string& text) override {
        unsavedQuestions.push_back(text);
        return take(unsavedAnswers, UnsavedChoice::Cancel);
    }

  private:
    template <typename T>
    static T take(std::deque<T>& answers, T unscripted) {
        if (answers.empty()) return unscripted;
        T answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }
};

// The questions with the messages: what a part that only tells and asks the user takes.
class FakeQuestions : public ScriptedQuestions, public FakeMessages {};

}  // namespace olvar::testing
