// SPDX-License-Identifier: MIT
#include "interchange/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace olvar::interchange {

// Writes to a neighbouring file with .part added to the name, then renames it onto the target, so
// a failed write leaves the target untouched. The reason is set only on failure.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& why) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    if (fs::is_directory(target)) {
        why = "is a folder";
        return false;
    }
    fs::path temporary = target;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            why = std::string("cannot be written: ") + std::strerror(errno);
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings out errors of buffered writes while the part file can still be dropped.
        out.flush();
        if (!out) {
            why = "cannot be written: the disk may be full";
            out.close();
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    // The stream was closed at the end of its block; Windows can refuse to rename a file that is
    // still open.
    fs::rename(temporary, target, error);
    if (error) {
        why = "cannot be written: " + error.message();
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

}  // namespace olvar::interchange
