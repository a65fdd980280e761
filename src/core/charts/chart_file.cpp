// SPDX-License-Identifier: MIT
#include "charts/chart_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace olvar {

namespace {

// Closes the descriptor on every way out.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        // A failed open leaves -1 here, and there is nothing to close.
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

ChartFileRead systemFailure(const char* stage, int error) {
    ChartFileRead read;
    read.stage = stage;
    read.errorNumber = error;
    read.description = std::generic_category().message(error);
    read.why = read.description;
    return read;
}

}  // namespace

ChartFileRead readChartFile(const std::string& path, std::size_t maxBytes) {
    // Non-blocking, so that opening a pipe with no writer cannot hang; it is refused below.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // errno is read as the argument, before the destructor runs and could change it.
    if (file.get() < 0) return systemFailure(" opening file", errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return systemFailure(" opening file", errno);
    // A folder can be opened for reading, so the system reports no error and EISDIR is supplied
    // here.
    if (S_ISDIR(info.st_mode)) return systemFailure(" opening file", EISDIR);
    if (!S_ISREG(info.st_mode)) {
        ChartFileRead read = systemFailure(" opening file", EINVAL);
        read.why = "the path names a device or pipe, not a file";
        return read;
    }

    const auto tooLarge = [&] {
        ChartFileRead read;
        read.stage = ": chart file too large -";
        read.why = "the file is larger than " +
                   std::to_string(maxBytes / (std::size_t{1024} * 1024)) +
                   " MB; chart files are far smaller";
        return read;
    };
    // Turns down a large file by its reported size before any buffer is made; the loop checks
    // again as bytes arrive.
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) return tooLarge();

    ChartFileRead read;
    // The size may change while the file is read; never read more than the limit allows.
    read.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == read.bytes.size()) {
            // A full buffer within the limit can still grow, as maxBytes + 1 is above filled. So
            // read is not asked for 0 bytes, whose answer of 0 would look like the end of the
            // file.
            if (filled > maxBytes) return tooLarge();
            read.bytes.resize(std::min(filled * 2 + 4096, maxBytes + 1));
        }
        const ssize_t got =
            ::read(file.get(), read.bytes.data() + filled, read.bytes.size() - filled);
        if (got < 0) {
            // A signal came before any data did, so the same read is simply tried again.
            if (errno == EINTR) continue;
            return systemFailure(" reading file", errno);
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxBytes) return tooLarge();
    // Cuts off the unused tail, which is longer if the file shrank meanwhile.
    read.bytes.resize(filled);
    read.ok = true;
    return read;
}

}  // namespace olvar
