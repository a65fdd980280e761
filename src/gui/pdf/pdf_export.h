// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <string>

namespace olvar::pdf {

// How the PDF is made: its document title, and its paper ("a4", "letter"; empty for the
// locale's).
struct PdfSettings {
    std::string title;
    std::string paper;
};

// Prints an RTF document to a PDF file through the result view, as the window prints it. Starts
// Qt on its offscreen platform for the time of the call. The file appears whole or not at all.
// Gives false, with a line on the error stream, when it cannot be written.
bool printToPdf(const std::string& rtf, const std::string& pdfPath, const PdfSettings& settings,
                std::ostream& errors);

}  // namespace olvar::pdf
