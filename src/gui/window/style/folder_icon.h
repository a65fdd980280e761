// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace olvar {

// The open-folder picture of the chart buttons, drawn rather than looked up, so that the window
// shows without searching an icon theme or reading an image file.
QIcon folderIcon(int pixels);

}  // namespace olvar
