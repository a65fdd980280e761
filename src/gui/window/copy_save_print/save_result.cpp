// SPDX-License-Identifier: MIT
#include "window/copy_save_print/save_result.h"

#include "output/saved_result.h"
#include "platform/print_and_save_dialogs.h"
#include "ports/messages.h"

namespace olvar {

// Runs one save from dialog to disk: the chosen path gets its final name, that name decides the
// text to write, and a failed stage becomes one message.
std::string saveResultAs(PrintAndSaveDialogs& dialogs, Messages& messages, const std::string& rtf,
                         const std::string& plainText, const std::string& suggestedName) {
    const FileDialogRequest request{kSaveResultTitle, suggestedName, kSaveResultFilter, 1, {}};
    const SaveTarget target = dialogs.chooseSaveTarget(request);
    if (target.path.empty()) return {};
    // The extension must be settled first, since savedResultText picks the format from the
    // finished name.
    std::string fileName = nameWithFilterExtension(target.path, target.filterIndex);

    std::string reason;
    const std::string failedStage =
        writeWholeFile(fileName, savedResultText(fileName, rtf, plainText), &reason);
    if (!failedStage.empty()) {
        // The stage texts begin with a space, giving for example "Error opening file a.rtf: " and
        // the reason.
        std::string message = "Error" + failedStage + " " + fileName;
        if (!reason.empty()) message += ": " + reason;
        messages.showMessage(message);
    }
    return fileName;
}

}  // namespace olvar
