#pragma once

#include <string_view>

class QFont;
class QPrinter;

namespace olvar {

// The face and size a result document shows in where it names none.
QFont resultDocumentFont();

// Prints an RTF document on the printer, wrapped to the page with a 2 cm margin and without page
// numbers.
void printRtfDocument(QPrinter& printer, std::string_view rtf);

}  // namespace olvar
