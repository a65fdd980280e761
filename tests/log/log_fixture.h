// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "log/session_log.h"
#include "support/folder_test.h"

namespace olvar::testing {

// A fresh folder for log files, removed afterwards, and a clock the test moves.
class LogFolder : public FolderTest {
  protected:
    LogFolder() : FolderTest("olvar-log") {}

    std::string path(const std::string& name = "log.sqlite") const { return file(name); }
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

    std::int64_t now_ = 1'700'000'000'000;
};

}  // namespace olvar::testing
