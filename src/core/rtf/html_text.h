// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "rtf/document.h"

namespace olvar {

// A document as an HTML page (UTF-8): a paragraph a paragraph, line breaks as <br>, bold, italic,
// underlined and struck runs in <strong>, <em>, <u> and <s>; blanks and tabs kept as they stand
// (white-space: pre-wrap). The text is escaped (& < > "), so nothing of it is read as markup.
std::string htmlText(const rtf::Document& document);

}  // namespace olvar
