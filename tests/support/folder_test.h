// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "support/command_outcome.h"

namespace olvar::testing {

// A fresh folder under the system's temporary folder, made when this is made and removed with
// everything in it when this goes. Its name tells whose it is: the prefix, the process, the test
// running (if any) and a count, so two folders of one test, or of tests run side by side, never
// meet.
class FreshFolder {
  public:
    // prefix: the start of the folder's name, "olvar-cli-run".
    explicit FreshFolder(const std::string& prefix = "olvar-test") {
        static std::atomic<int> made{0};
        std::string test = "outside-a-test";
        if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
            test = info->name();
        // A parametrized test's name holds a slash ("Case/0"): the folder must not be nested, or
        // removing it would leave its parent behind.
        std::replace(test.begin(), test.end(), '/', '-');
        path_ =
            std::filesystem::temp_directory_path() /
            (prefix + "-" + std::to_string(::getpid()) + "-" + test + "-" + std::to_string(made++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;
    ~FreshFolder() {
        // A test may have taken its own rights away to see a write refused.
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

    // The path of a file of the folder.
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    // Writes a file of the folder byte for byte, and gives its path.
    std::string write(const std::string& name, const std::string& bytes) const {
        const std::string path = file(name);
        std::ofstream out(path, std::ios::binary);
        out << bytes;
        EXPECT_TRUE(out.good()) << path;
        return path;
    }

    // Writes the lines, each ended by CR LF as chart files are, and gives the file's path.
    std::string writeLines(const std::string& name, const std::vector<std::string>& lines) const {
        return write(name, crlf(lines));
    }

    // A chart file: the header and the rows.
    std::string chart(const std::string& name, const std::string& header,
                      const std::vector<std::string>& rows) const {
        return write(name, crlf({header}) + crlf(rows));
    }

    static std::string crlf(const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& line : lines) text += line + "\r\n";
        return text;
    }

  private:
    std::filesystem::path path_;
};

// A test with a fresh folder of its own, in which it writes its files and runs programs.
class FolderTest : public ::testing::Test {
  protected:
    // prefix: the start of the folder's name, "olvar-cli-run".
    explicit FolderTest(const std::string& prefix) : folder_(prefix), dir_(folder_.path()) {}

    // The path of a file of the folder.
    std::string file(const std::string& name) const { return folder_.file(name); }

    // Writes a file of the folder as given, and gives its path.
    std::string write(const std::string& name, const std::string& content) const {
        return folder_.write(name, content);
    }

    // A chart file: the header and the rows, each line ended by CR LF.
    std::string chart(const std::string& name, const std::string& header,
                      const std::vector<std::string>& rows) const {
        return folder_.chart(name, header, rows);
    }

    // Runs the program in the folder (see runCommand).
    Outcome runProgram(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& environment = "", std::string stdoutTarget = "") const {
        return runCommand(dir_, program, arguments, environment, std::move(stdoutTarget));
    }

    static std::vector<std::string> with(std::vector<std::string> head,
                                         const std::vector<std::string>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    }

    FreshFolder folder_;
    std::filesystem::path dir_;
};

}  // namespace olvar::testing
