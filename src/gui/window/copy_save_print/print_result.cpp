// SPDX-License-Identifier: MIT
#include "window/copy_save_print/print_result.h"

#include <memory>

#include <QPrinter>

#include "output/print_report.h"
#include "platform/print_and_save_dialogs.h"
#include "ports/messages.h"
#include "view/print_document.h"

namespace olvar {

// Asks for a printer, builds the report from the parameters and the result, and prints it, owning
// the printer until the function returns.
void printResultReport(PrintAndSaveDialogs& dialogs, Messages& messages,
                       const std::string& resultRtf, const ReportParameters& parameters,
                       const std::string& title, bool offerSelection) {
    const std::unique_ptr<QPrinter> printer = dialogs.choosePrinter(offerSelection, title);
    if (!printer) return;
    printRtfDocument(*printer, reportDocument(parameters, resultRtf));
    // Read after printing, since a failure during the job can show only then.
    if (printer->printerState() == QPrinter::Error) messages.showMessage(kPrintFailedMessage);
}

}  // namespace olvar
