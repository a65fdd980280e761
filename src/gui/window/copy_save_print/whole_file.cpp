// SPDX-License-Identifier: MIT
#include "window/copy_save_print/whole_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QFileInfo>
#include <QSaveFile>
#include <QString>

namespace olvar {

namespace {

// The system's words for why the file could not be opened. Qt words some of these in its own
// way ("Existing file ... is not writable"), so the common cases are asked of the system.
std::string openingReason(const QSaveFile& file, const std::string& path) {
    const QFileInfo target(QString::fromStdString(path));
    if (target.isDir()) return std::strerror(EISDIR);
    if (target.exists() && !target.isWritable()) return std::strerror(EACCES);
    const std::string folder = target.absolutePath().toStdString();
    if (::access(folder.c_str(), W_OK) != 0) return std::strerror(errno);
    return file.errorString().toStdString();
}

}  // namespace

std::string writeWholeFile(const std::string& path, std::string_view content, std::string* reason) {
    const auto fail = [&](const char* stage, std::string why) {
        if (reason) *reason = std::move(why);
        return std::string(stage);
    };
    // QSaveFile writes beside the target and renames over it on commit; until then any
    // earlier file of that name stays untouched.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return fail(kStageOpening, openingReason(file, path));
    const auto size = static_cast<qint64>(content.size());
    if (file.write(content.data(), size) != size || !file.flush()) {
        std::string why = file.errorString().toStdString();
        file.cancelWriting();
        return fail(kStageWriting, std::move(why));
    }
    errno = 0;
    if (!file.commit()) {
        // Qt has no words of its own for a failed rename; the system's are still there.
        const int error = errno;
        return fail(kStageClosing,
                    error != 0 ? std::strerror(error) : file.errorString().toStdString());
    }
    return {};
}

}  // namespace olvar
