// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "rtf/document.h"

namespace olvar {

// A document as Markdown (CommonMark): bold as **…**, italic as *…*, struck text as ~~…~~,
// paragraphs separated by a blank line, line breaks as a backslash at the line's end. Characters
// that Markdown would read as markup are escaped (entity references and raw HTML included);
// underlining and sizes have no Markdown form and are left out. Trailing empty paragraphs are
// dropped, as in the plain text.
std::string markdownText(const rtf::Document& document);

// The Markdown of an RTF document, read into the model once.
std::string rtfToMarkdown(std::string_view rtf);

// Plain text as Markdown text that reads back as itself, also where a line or a table cell
// begins; line ends become blanks. For headings, list items and table cells.
std::string markdownInline(std::string_view plain);

}  // namespace olvar
