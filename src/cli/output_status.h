// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <streambuf>

namespace olvar::cli {

// The buffer under standard output: writes to a file descriptor and keeps the system's reason
// for the first write that failed, so that a full disk is told as such even when the failure came
// in the middle of a long output.
class DescriptorOutput : public std::streambuf {
  public:
    explicit DescriptorOutput(int descriptor) : descriptor_(descriptor) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }
    ~DescriptorOutput() override { sync(); }

    // 0 while every write has gone through, else the errno of the first one that did not.
    int error() const { return error_; }

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize count) override;
    int sync() override;

  private:
    bool flushBuffer();
    bool writeAll(const char* data, std::size_t count);

    int descriptor_;
    int error_ = 0;
    std::array<char, std::size_t{64} * 1024> buffer_{};
};

// Flushes out and tells whether all of it reached its file. When not, writes a line naming the
// system's reason to errors and gives false: a truncated result must not pass for a complete one.
bool outputComplete(DescriptorOutput& out, std::ostream& errors);

}  // namespace olvar::cli
