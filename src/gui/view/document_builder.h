// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

#include "rtf/document.h"

class QTextDocument;

namespace olvar {

// Replaces the content of the document with the RTF document, read by the RTF reader and built
// through a QTextCursor: character formats (bold, italic, underline, strike, face, size, colour)
// and block formats (alignment, indents, tab stops). Paragraph breaks at the very end are left
// out, as in the plain text.
// Faces are looked up in the font database for the first kMaxLookedUpFonts font table entries a
// document uses; any further entry shows in the default face of its family class.
// The same reading gives the document model, which the text formats are written from: the view
// keeps the faces, colours, alignment, indents and tab stops the model has no use for.
rtf::Document setDocumentFromRtf(QTextDocument& document, std::string_view rtf);

inline constexpr std::size_t kMaxLookedUpFonts = 64;

}  // namespace olvar
