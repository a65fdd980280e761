// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace olvar {

// The application title of every message and prompt box.
inline constexpr const char* kAppTitle = "Olvar Encounters";

// Messages and questions put to the user, each in a box titled "Olvar Encounters". Every text is
// UTF-8.
class Messages {
  public:
    virtual ~Messages() = default;

    // A message box with one OK button.
    virtual void showMessage(const std::string& text) = 0;

    // The same box with a detail the user can unfold beneath the text (the lines and causes of
    // a chart that did not load, say). A platform without such a box shows the text alone.
    virtual void showMessageWithDetail(const std::string& text, const std::string& detail) {
        static_cast<void>(detail);
        showMessage(text);
    }

    // A prompt box: gives the typed text, or the empty text when the user cancels.
    virtual std::string prompt(const std::string& text, const std::string& defaultText) = 0;

    // Asked when the user cancels a dialog that startup cannot go on without. True: look again;
    // false: quit.
    virtual bool askLookAgain(const std::string& text) = 0;
};

}  // namespace olvar
