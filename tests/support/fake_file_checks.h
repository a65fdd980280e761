// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "ports/file_checks.h"

namespace olvar::testing {

// The file system as the real one answers, except for the paths listed.
class FakeFileChecks : public virtual FileChecks {
  public:
    // fileExists asks the real file system unless the path is listed here.
    std::set<std::string> existingFiles;
    std::set<std::string> missingFiles;
    // folderWritable asks the real file system unless the folder is listed here: tests run as
    // root, for whom no folder is read-only.
    std::set<std::string> readOnlyFolders;
    // What documentsFolder answers.
    std::string documents;

    bool fileExists(const std::string& path) override {
        if (existingFiles.count(path)) return true;
        if (missingFiles.count(path)) return false;
        std::error_code error;
        return std::filesystem::is_regular_file(path, error);
    }

    bool folderWritable(const std::string& path) override {
        if (readOnlyFolders.count(path)) return false;
        std::error_code error;
        return std::filesystem::is_directory(path, error);
    }

    std::string documentsFolder() override { return documents; }
};

}  // namespace olvar::testing
