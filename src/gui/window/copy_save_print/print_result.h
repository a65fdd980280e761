// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace olvar {

class Messages;
class PrintAndSaveDialogs;
struct ReportParameters;

// Shown when the printer reports that the job failed.
inline constexpr const char* kPrintFailedMessage = "Print Error: the printer reported a failure.";

// The Print button: asks for a printer (offering the selection option while text is selected
// in the view) and prints the report of the result, built as a document of its own; the view is
// not touched. A cancelled dialog prints and shows nothing; a job the printer reports as failed
// is told to the user. The whole report is printed even when the selection option was chosen.
// The job, and a PDF printed from it, is named by the title.
void printResultReport(PrintAndSaveDialogs& dialogs, Messages& messages,
                       const std::string& resultRtf, const ReportParameters& parameters,
                       const std::string& title, bool offerSelection);

}  // namespace olvar
