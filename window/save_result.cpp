/*
 * Asks where to save, builds the text for the completed file name and writes it. Writing reports
 * back as a string: empty for success, otherwise the stage that failed, which goes into the
 * message to the user.
 */
#include "window/save_result.h"

#include <QSaveFile>
#include <QString>

#include "output/saved_result.h"
#include "platform/gui_platform.h"

namespace olvar {

std::string writeWholeFile(const std::string& path, std::string_view content) {
    // QSaveFile writes beside the target and renames over it on commit; until then any
    // earlier file of that name stays untouched.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return kStageOpening;
    const auto size = static_cast<qint64>(content.size());
    // A short write counts as a failure too; cancelling keeps the partial content from replacing
    // the target.
    if (file.write(content.data(), size) != size) {
        file.cancelWriting();
        return kStageWriting;
    }
    if (!file.commit()) return kStageClosing;
    return {};
}

std::string saveResultAs(GuiPlatform& platform, const std::string& rtf,
                         const std::string& plainText, const std::string& suggestedName) {
    const FileDialogRequest request{kSaveResultTitle, suggestedName, kSaveResultFilter, 1};
    const SaveTarget target = platform.chooseSaveTarget(request);
    if (target.path.empty()) return {};
    std::string fileName = nameWithFilterExtension(target.path, target.filterIndex);

    const std::string failedStage =
        writeWholeFile(fileName, savedResultText(fileName, rtf, plainText));
    if (!failedStage.empty()) platform.showMessage("Error" + failedStage + " " + fileName);
    // The name is returned even after a failed write; an empty result means no target was chosen.
    return fileName;
}

}  // namespace olvar
