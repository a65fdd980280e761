// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

class QPrintDialog;
class QPrinter;

namespace olvar {

// The print dialog as the Print button asks: the whole report always prints, so no page range
// and no current page are offered; the selection option only while text is selected.
void restrictPrintDialog(QPrintDialog& dialog, bool offerSelection);

// The printer the print dialog starts from: the locale's paper (Letter in the United States, A4
// in most places) and the job named docName. Named before the dialog shows, so that the dialog's
// print-to-file choice suggests "<docName>.pdf" rather than "print.pdf".
std::unique_ptr<QPrinter> printerForDialog(const std::string& docName);

}  // namespace olvar
