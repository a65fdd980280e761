#include "view/result_view.h"
#include "window/main_window.h"
#include "window/print_result.h"
#include "window/save_result.h"

namespace olvar {

// Plain-text receivers get the visible text, word processors the formatted document.
void EncountersWindow::copyResult() {
    platform_.setClipboardDocument(resultView()->plainText(), resultView()->rtf());
}

void EncountersWindow::saveResult() {
    saveResultAs(platform_, resultView()->rtf(), resultView()->plainText());
}

// The report names the state that produced the result on show.
void EncountersWindow::printResult() {
    printResultReport(platform_, shown_.rtf, shown_.parameters,
                      resultView()->selectionLength() > 0);
}

}  // namespace olvar
