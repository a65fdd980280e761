// SPDX-License-Identifier: MIT
#pragma once

#include "platform/print_and_save_dialogs.h"
#include "platform/questions.h"
#include "platform/rich_clipboard.h"
#include "ports/platform.h"

namespace olvar {

// The platform as the window sees it: everything the core asks for, the window's questions, the
// print dialog and the rich clipboard. A part that needs only one of them takes that one.
class GuiPlatform : public Platform,
                    public virtual Questions,
                    public virtual PrintAndSaveDialogs,
                    public virtual RichClipboard {};

}  // namespace olvar
