#pragma once

#include <string_view>

class QTextDocument;

namespace olvar {

// Replaces the content of the document with the RTF document, read by the RTF reader and built
// through a QTextCursor: character formats (bold, italic, underline, strike, face, size, colour)
// and block formats (alignment, indents, tab stops). Paragraph breaks at the very end are left
// out, as in the plain text.
void setDocumentFromRtf(QTextDocument& document, std::string_view rtf);

}  // namespace olvar
