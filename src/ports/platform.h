// SPDX-License-Identifier: MIT
#pragma once

#include "ports/clipboard.h"
#include "ports/clock.h"
#include "ports/file_checks.h"
#include "ports/file_dialogs.h"
#include "ports/messages.h"
#include "ports/settings_store.h"

namespace olvar {

// The whole desktop the program runs on, for the window and the command line that use most of it:
// messages, file dialogs, file checks, the clock, the clipboard and the settings store. A part
// that needs only one of them takes that one. The window's Qt implementation lives in
// platform/qt_platform.*; tests hand in fakes that answer from a script.
class Platform : public virtual Messages,
                 public virtual FileDialogs,
                 public virtual FileChecks,
                 public virtual Clock,
                 public virtual Clipboard,
                 public virtual SettingsStore {};

}  // namespace olvar
