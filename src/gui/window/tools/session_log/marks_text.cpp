// SPDX-License-Identifier: MIT
#include "window/tools/session_log/marks_text.h"

namespace olvar {

// Joins star and note with a space only when both exist: an unpinned "ambush" stays "ambush",
// without a leading space.
QString marksText(bool pinned, const std::string& note) {
    QString text = pinned ? QStringLiteral("\u2605") : QString();
    if (!note.empty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + QString::fromStdString(note);
    return text;
}

}  // namespace olvar
