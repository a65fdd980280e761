#pragma once

#include <string>
#include <string_view>

namespace olvar::log {

// The visible text of an RTF document as Markdown: bold and italic runs marked, Markdown's
// own signs escaped, each paragraph a line ending in a hard break.
std::string rtfToMarkdown(std::string_view rtf);

}  // namespace olvar::log
