// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ports/platform.h"

class QPrinter;

namespace olvar {

// The name chosen in a save dialog and the filter selected there (counted from 1).
struct SaveTarget {
    std::string path;
    int filterIndex = 1;
};

// What Copy puts on the clipboard, each under its own MIME type; an empty text is left out.
struct ClipboardContents {
    std::string plainText;
    std::string rtf;
    std::string html;
    std::string markdown;  // as text/markdown
};

// The platform as the window sees it: everything the core asks for, and the print dialog.
class GuiPlatform : public Platform {
  public:
    // The print dialog, with the selection option offered when text is selected and no page
    // numbers. The printer comes named docName (the job's name, and the name a PDF printed from
    // it is suggested under). Gives the chosen printer, or nothing when the user cancels.
    virtual std::unique_ptr<QPrinter> choosePrinter(bool offerSelection,
                                                    const std::string& docName) = 0;
    // A question titled "Olvar Encounters" before something that cannot be undone, with a button
    // named for the action ("Delete") and Cancel, Cancel being the default. True for the action.
    virtual bool confirm(const std::string& text, const std::string& action) = 0;

    // The save dialog, giving the selected filter with the name; the empty path when cancelled.
    virtual SaveTarget chooseSaveTarget(const FileDialogRequest& request) {
        return {chooseSaveFile(request), request.filterIndex};
    }

    // A choice among items in a small dialog titled "Olvar Encounters": the index chosen, or -1
    // when the user cancels.
    virtual int chooseItem(const std::string& text, const std::vector<std::string>& items) = 0;

    virtual void setClipboardContents(const ClipboardContents& contents) = 0;

    // Unsaved changes before a window closes: a question titled "Olvar Encounters" with Save,
    // Discard and Cancel, Save being the default.
    enum class UnsavedChoice { Save, Discard, Cancel };
    virtual UnsavedChoice askUnsavedChanges(const std::string& text) = 0;
};

}  // namespace olvar
