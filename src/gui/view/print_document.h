// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

class QFont;
class QPagedPaintDevice;

namespace olvar {

// The face and size a result document shows in where it names none.
QFont resultDocumentFont();

// Prints an RTF document on the printer or PDF writer, wrapped to the page with a 2 cm margin and
// without page numbers. Very long paragraphs are broken at a blank on the printed copy, so the
// time taken follows the document's length.
void printRtfDocument(QPagedPaintDevice& printer, std::string_view rtf);

}  // namespace olvar
