// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "rtf/document.h"

namespace olvar {

// The visible characters of a document as UTF-8: paragraphs separated by "\n", line breaks as
// "\n", tabs as "\t", without the final paragraph break. Paragraph breaks at the very end show
// nothing and are left out as well.
std::string plainText(const rtf::Document& document);

// The plain text of an RTF document, read into the model once.
std::string rtfToPlainText(std::string_view rtf);

// The same, with a prologue read ahead for documents that begin with it.
std::string rtfToPlainText(std::string_view rtf, const rtf::PreparedPrologue& prologue);

}  // namespace olvar
