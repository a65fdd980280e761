// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/command_outcome.h"

namespace olvar::testing {

// A test with a fresh folder of its own, named for the process and the test and removed
// afterwards, in which it writes its files and runs programs.
class FolderTest : public ::testing::Test {
  protected:
    // prefix: the start of the folder's name, "olvar-cli-run".
    explicit FolderTest(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        // A parametrized test's name holds a slash ("Case/0"): the folder must not be nested, or
        // removing it would leave its parent behind.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        dir_ = std::filesystem::temp_directory_path() /
               (prefix_ + "-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    // The path of a file of the folder.
    std::string file(const std::string& name) const { return (dir_ / name).string(); }

    // Writes a file of the folder as given, and gives its path.
    std::string write(const std::string& name, const std::string& content) const {
        std::ofstream(dir_ / name, std::ios::binary) << content;
        return file(name);
    }

    // A chart file: the header and the rows, each line ended by CR LF.
    std::string chart(const std::string& name, const std::string& header,
                      const std::vector<std::string>& rows) const {
        std::string text = header + "\r\n";
        for (const auto& row : rows) text += row + "\r\n";
        return write(name, text);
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

    std::filesystem::path dir_;

  private:
    std::string prefix_;
};

}  // namespace olvar::testing
