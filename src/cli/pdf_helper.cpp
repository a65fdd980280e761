// SPDX-License-Identifier: MIT
#include "cli/pdf_helper.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <system_error>
#include <vector>

namespace olvar::cli {

namespace {

// Finds a separate executable by its place relative to the running program and replaces this
// process with it. The folder is read from the /proc/self/exe link, so neither the working
// directory nor PATH plays a part. When the link cannot be read, the folder is empty and the
// search ends with nothing found.
std::filesystem::path programFolder() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path{} : self.parent_path();
}

bool isExecutableFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string findPdfHelper() {
    const std::filesystem::path folder = programFolder();
    if (folder.empty()) return {};
    for (const std::filesystem::path& candidate :
         {folder / kPdfHelperName, folder / OLVAR_PDF_HELPER_FROM_BIN / kPdfHelperName}) {
        if (isExecutableFile(candidate)) return candidate.lexically_normal().string();
    }
    return {};
}

void execPdfHelper(const std::string& rtfPath, const std::string& pdfPath, const std::string& paper,
                   std::ostream& errors) {
    const std::string helper = findPdfHelper();
    if (helper.empty()) {
        errors << "olvar-encounters-cli: PDF export is not installed (" << kPdfHelperName
               << " was not found beside olvar-encounters-cli or in " << OLVAR_PDF_HELPER_FROM_BIN
               << " from it)\n";
        return;
    }
    std::vector<char*> arguments;
    // execv takes pointers to non-const characters, so the arguments are mutable copies. They must
    // live until the call, as the vector holds only pointers into them.
    std::string name = kPdfHelperName;
    std::string input = rtfPath;
    std::string output = pdfPath;
    std::string paperName = paper;
    arguments = {name.data(), input.data(), output.data()};
    // An empty paper name adds no argument at all, rather than an empty one.
    if (!paperName.empty()) arguments.push_back(paperName.data());
    arguments.push_back(nullptr);
    // A successful execv discards this process's memory, and with it any text still buffered in
    // the stream.
    errors.flush();
    ::execv(helper.c_str(), arguments.data());
    errors << "olvar-encounters-cli: cannot start " << helper << ": " << std::strerror(errno)
           << '\n';
}

}  // namespace olvar::cli
