// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace olvar {

// What the program asks of the file system before it opens a dialog or a file.
class FileChecks {
  public:
    virtual ~FileChecks() = default;

    // Whether the path names an existing file (not a folder).
    virtual bool fileExists(const std::string& path) = 0;

    // Whether the path names an existing folder the user may create files in. A platform that
    // cannot tell answers true.
    virtual bool folderWritable(const std::string& path) {
        static_cast<void>(path);
        return true;
    }

    // The user's documents folder, their home folder when there is none; empty where the
    // platform has neither.
    virtual std::string documentsFolder() { return {}; }
};

}  // namespace olvar
