// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "ports/file_dialogs.h"

class QPrinter;

namespace olvar {

// The name chosen in a save dialog and the filter selected there (counted from 1).
struct SaveTarget {
    std::string path;
    int filterIndex = 1;
};

// The window's dialogs beyond opening and saving a file: the save dialog that tells the filter
// chosen, and the print dialog.
class PrintAndSaveDialogs : public virtual FileDialogs {
  public:
    // The save dialog, giving the selected filter with the name; the empty path when cancelled.
    virtual SaveTarget chooseSaveTarget(const FileDialogRequest& request) {
        return {chooseSaveFile(request), request.filterIndex};
    }

    // The print dialog, with the selection option offered when text is selected and no page
    // numbers. The printer comes named docName (the job's name, and the name a PDF printed from
    // it is suggested under). Gives the chosen printer, or nothing when the user cancels.
    virtual std::unique_ptr<QPrinter> choosePrinter(bool offerSelection,
                                                    const std::string& docName) = 0;
};

}  // namespace olvar
