// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "log/session_log.h"

namespace olvar::testing {

// A fresh folder for log files, removed afterwards, and a clock the test moves.
class LogFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("olvar-log-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string path(const std::string& name = "log.sqlite") const {
        return (folder_ / name).string();
    }
    log::SessionLog::Clock clock() {
        return [this] { return now_; };
    }
    // Opens a log that must open without a notice.
    std::unique_ptr<log::SessionLog> openLog(const std::string& file) {
        log::OpenOutcome outcome = log::SessionLog::open(file, clock());
        EXPECT_EQ(outcome.notice, "");
        EXPECT_NE(outcome.log, nullptr);
        return std::move(outcome.log);
    }

    std::filesystem::path folder_;
    std::int64_t now_ = 1'700'000'000'000;
};

}  // namespace olvar::testing
