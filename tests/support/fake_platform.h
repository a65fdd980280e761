// SPDX-License-Identifier: MIT
#pragma once

#include "ports/platform.h"
#include "support/fake_clipboard.h"
#include "support/fake_clock.h"
#include "support/fake_file_checks.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_messages.h"
#include "support/fake_settings.h"

namespace olvar::testing {

// The whole platform of the tests, each part its fake: dialogs and prompts answered from a
// script, what was shown recorded. A test of a part that needs only one of them takes that fake
// alone.
class FakePlatform : public Platform,
                     public FakeMessages,
                     public FakeFileDialogs,
                     public FakeFileChecks,
                     public FakeClock,
                     public FakeClipboard,
                     public FakeSettings {};

}  // namespace olvar::testing
