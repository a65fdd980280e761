// SPDX-License-Identifier: MIT
#include "output/save_folder.h"

namespace olvar {

// Tries the two remembered folders in order; documents is returned unchecked, so it alone can give
// an empty result.
std::string saveStartFolder(const SaveFolders& folders) {
    if (!folders.lastSaved.empty() && folders.lastSavedWritable) return folders.lastSaved;
    if (!folders.current.empty() && folders.currentWritable) return folders.current;
    return folders.documents;
}

}  // namespace olvar
