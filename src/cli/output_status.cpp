// SPDX-License-Identifier: MIT
#include "cli/output_status.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>

namespace olvar::cli {

// Buffers stream output for a file descriptor and remembers the first write error, so that the
// program can report lost output at the end. Writes resume after a partial write or an
// interrupting signal; once an error is stored, nothing more is written.
bool DescriptorOutput::writeAll(const char* data, std::size_t count) {
    while (count > 0 && error_ == 0) {
        const ssize_t written = ::write(descriptor_, data, count);
        if (written < 0) {
            if (errno == EINTR) continue;
            error_ = errno;
        } else {
            data += written;
            count -= static_cast<std::size_t>(written);
        }
    }
    return error_ == 0;
}

bool DescriptorOutput::flushBuffer() {
    writeAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // What could not be written is dropped: the exit status tells.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

// Flushing empties the buffer, which makes room for the pending character. An end-of-file argument
// asks for the flush alone.
DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    if (!flushBuffer()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize DescriptorOutput::xsputn(const char* data, std::streamsize count) {
    // A piece as large as the buffer goes straight to the descriptor, without a copy.
    if (count < static_cast<std::streamsize>(buffer_.size()))
        return std::streambuf::xsputn(data, count);
    // Buffered text has to go out first, or this piece would overtake it.
    if (!flushBuffer() || !writeAll(data, static_cast<std::size_t>(count))) return 0;
    return count;
}

int DescriptorOutput::sync() {
    return flushBuffer() ? 0 : -1;
}

bool outputComplete(DescriptorOutput& out, std::ostream& errors) {
    // Text may still sit in the buffer, so the error is known only after this flush.
    out.pubsync();
    if (out.error() == 0) return true;
    errors << "olvar-encounters-cli: cannot write the results to standard output: "
           << std::strerror(out.error()) << '\n';
    return false;
}

}  // namespace olvar::cli
