// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "ports/clipboard.h"

namespace olvar::testing {

// The clipboard as last set.
class FakeClipboard : public virtual Clipboard {
  public:
    std::string clipboardText;
    std::string clipboardRtf;

    void setClipboardText(const std::string& text) override {
        clipboardText = text;
        // Plain text replaces the whole clipboard, so the RTF of an earlier setClipboardDocument
        // has to go; otherwise a test would read formatted text beside plain text it never
        // belonged to.
        clipboardRtf.clear();
    }

    void setClipboardDocument(const std::string& plainText, const std::string& rtf) override {
        clipboardText = plainText;
        clipboardRtf = rtf;
    }
};

}  // namespace olvar::testing
