// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace olvar {

// One open or save dialog: its title, the initial file name, the filter as pairs of description
// and pattern joined by "|" ("Charts (*.oen)|*.oen|All Files (*.*)|*.*"), and the preselected
// filter, counted from 1.
struct FileDialogRequest {
    std::string title;
    std::string initialName;
    std::string filter;
    int filterIndex = 1;
    // Why the dialog opens, when a title alone does not say (a chart that was not found, and
    // where it was looked for); shown with the title. Empty for most dialogs.
    std::string note;
};

// The open and save dialogs.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;

    // The open-file dialog: the file must exist, the path must exist, no read-only box. Gives
    // the chosen path, or the empty text when the user cancels or the dialog fails.
    virtual std::string chooseOpenFile(const FileDialogRequest& request) = 0;

    // The save-file dialog, asking before it overwrites. Gives the chosen path or the empty
    // text.
    virtual std::string chooseSaveFile(const FileDialogRequest& request) = 0;
};

}  // namespace olvar
