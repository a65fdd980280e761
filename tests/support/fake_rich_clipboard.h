// SPDX-License-Identifier: MIT
#pragma once

#include "platform/rich_clipboard.h"

namespace olvar::testing {

// The rich clipboard's last contents; the plain text and RTF go on to the plain clipboard, which
// is left to the class that takes this one in.
class ScriptedRichClipboard : public virtual RichClipboard {
  public:
    ClipboardContents clipboard;
    void setClipboardContents(const ClipboardContents& contents) override {
        clipboard = contents;
        setClipboardDocument(contents.plainText, contents.rtf);
    }
};

}  // namespace olvar::testing
