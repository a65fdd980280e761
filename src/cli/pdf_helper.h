// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <string>

namespace olvar::cli {

// The program that prints a document to PDF. It carries Qt, which the command line itself does
// not load: `render --pdf` hands its work over to it, and nothing else starts it.
inline constexpr const char* kPdfHelperName = "olvar-encounters-pdf";

// Where the PDF printer is looked for, first hit wins: beside this program (a build folder),
// then at the install's relative place from the program's folder.
std::string findPdfHelper();

// Replaces this process with the PDF printer, for the document at rtfPath and the output at
// pdfPath on the paper named ("a4", "letter"; empty for the locale's); its exit status becomes
// the command's. Returns only when that is impossible, with the reason on errors.
void execPdfHelper(const std::string& rtfPath, const std::string& pdfPath, const std::string& paper,
                   std::ostream& errors);

}  // namespace olvar::cli
