// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ports/messages.h"

namespace olvar {

// The window's questions beyond the messages: each in a small box titled "Olvar Encounters".
class Questions : public virtual Messages {
  public:
    // A question before something that cannot be undone, with a button named for the action
    // ("Delete") and Cancel, Cancel being the default. True for the action.
    virtual bool confirm(const std::string& text, const std::string& action) = 0;

    // A choice among items: the index chosen, or -1 when the user cancels.
    virtual int chooseItem(const std::string& text, const std::vector<std::string>& items) = 0;

    // Unsaved changes before a window closes: Save, Discard and Cancel, Save being the default.
    enum class UnsavedChoice { Save, Discard, Cancel };
    virtual UnsavedChoice askUnsavedChanges(const std::string& text) = 0;

    // The note of a result, in a prompt that starts from the note it has: the text typed (empty to
    // take the note away), or nothing when the user cancels.
    virtual std::optional<std::string> askNote(const std::string& note) = 0;
};

}  // namespace olvar
