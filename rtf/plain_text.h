#pragma once

#include <string>
#include <string_view>

namespace olvar {

// The visible characters of an RTF document as UTF-8, paragraphs ended by "\n", without the
// final paragraph break.
std::string rtfToPlainText(std::string_view rtf);

}  // namespace olvar
