// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "ports/clipboard.h"

namespace olvar {

// What Copy puts on the clipboard, each under its own MIME type; an empty text is left out.
struct ClipboardContents {
    std::string plainText;
    std::string rtf;
    std::string html;
    std::string markdown;  // as text/markdown
};

// The clipboard as the window fills it: a result under every format at once.
class RichClipboard : public virtual Clipboard {
  public:
    virtual void setClipboardContents(const ClipboardContents& contents) = 0;
};

}  // namespace olvar
