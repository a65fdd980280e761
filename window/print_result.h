#pragma once

namespace olvar {

class GuiPlatform;
class ResultView;
struct ReportParameters;

// Shown when the printer reports that the job failed.
inline constexpr const char* kPrintFailedMessage = "Print Error: the printer reported a failure.";

// The lines never wrap in the view while the report is printed: the printer's page width does.
inline constexpr int kPrintRightMarginTwips = 99999;

// The Print button: asks for a printer (offering the selection option while text is selected
// in the view) and prints the report of the view's result through the view, whose document and
// right margin are put back afterwards. A cancelled dialog prints and shows nothing; a job the
// printer reports as failed is told to the user once the view is restored. The whole report is
// printed even when the selection option was chosen.
void printResultReport(GuiPlatform& platform, ResultView& view, const ReportParameters& parameters);

}  // namespace olvar
