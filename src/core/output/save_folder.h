// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace olvar {

// The folders Save may start in, each with whether the user can create files there.
struct SaveFolders {
    std::string lastSaved;  // the folder last saved to; empty before the first save
    bool lastSavedWritable = false;
    std::string current;  // the current folder, where the charts are when started from the menu
    bool currentWritable = false;
    std::string documents;  // the user's documents folder
};

// Where the save dialog opens: the folder last saved to, else the current folder, each only
// while the user can write it, else the documents folder. A shared, read-only chart folder is
// never suggested.
std::string saveStartFolder(const SaveFolders& folders);

}  // namespace olvar
