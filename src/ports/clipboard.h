// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace olvar {

// The clipboard: plain text alone, or a document as plain text and as RTF together.
class Clipboard {
  public:
    virtual ~Clipboard() = default;

    virtual void setClipboardText(const std::string& text) = 0;
    virtual void setClipboardDocument(const std::string& plainText, const std::string& rtf) = 0;
};

}  // namespace olvar
