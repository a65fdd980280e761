#pragma once

#include <memory>

#include "platform/platform.h"

class QPrinter;

namespace olvar {

// The platform as the window sees it: everything the core asks for, and the print dialog.
class GuiPlatform : public Platform {
  public:
    // The print dialog, with the selection option offered when text is selected and no page
    // numbers. Gives the chosen printer, or nothing when the user cancels.
    virtual std::unique_ptr<QPrinter> choosePrinter(bool offerSelection) = 0;
    // A question titled "Olvar Encounters" with Yes and No, No being the default. True for Yes.
    virtual bool confirm(const std::string& text) = 0;
};

}  // namespace olvar
