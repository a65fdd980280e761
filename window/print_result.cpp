#include "window/print_result.h"

#include <memory>
#include <string>

#include <QPrinter>

#include "output/print_report.h"
#include "platform/gui_platform.h"
#include "view/result_view.h"

namespace olvar {

namespace {

// Puts the view's document and right margin back when it goes out of scope, whatever happened
// while the report was in the view.
class ViewRestorer {
  public:
    explicit ViewRestorer(ResultView& view)
        : view_(view), rtf_(view.rtf()), rightMargin_(view.rightMarginTwips()) {}
    ~ViewRestorer() {
        view_.setRtf(rtf_);
        view_.setRightMarginTwips(rightMargin_);
    }
    ViewRestorer(const ViewRestorer&) = delete;
    ViewRestorer& operator=(const ViewRestorer&) = delete;

    const std::string& savedRtf() const { return rtf_; }

  private:
    ResultView& view_;
    const std::string rtf_;
    const int rightMargin_;
};

}  // namespace

void printResultReport(GuiPlatform& platform, ResultView& view,
                       const ReportParameters& parameters) {
    const std::unique_ptr<QPrinter> printer = platform.choosePrinter(view.selectionLength() > 0);
    if (!printer) return;

    bool failed = false;
    {
        // The margin the window's layout gave the view (its width less 360 twips) comes back
        // with the saved document.
        const ViewRestorer restorer(view);
        const std::string report = reportDocument(parameters, restorer.savedRtf());
        view.setRightMarginTwips(kPrintRightMarginTwips);
        view.setRtf(report);
        view.printTo(*printer);
        failed = printer->printerState() == QPrinter::Error;
    }
    if (failed) platform.showMessage(kPrintFailedMessage);
}

}  // namespace olvar
