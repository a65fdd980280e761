// SPDX-License-Identifier: MIT
#include "window/copy_save_print/print_result.h"

#include <memory>

#include <QPrinter>

#include "output/print_report.h"
#include "platform/gui_platform.h"
#include "view/print_document.h"

namespace olvar {

void printResultReport(GuiPlatform& platform, const std::string& resultRtf,
                       const ReportParameters& parameters, const std::string& title,
                       bool offerSelection) {
    const std::unique_ptr<QPrinter> printer = platform.choosePrinter(offerSelection, title);
    if (!printer) return;
    printRtfDocument(*printer, reportDocument(parameters, resultRtf));
    if (printer->printerState() == QPrinter::Error) platform.showMessage(kPrintFailedMessage);
}

}  // namespace olvar
