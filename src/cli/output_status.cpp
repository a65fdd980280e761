// SPDX-License-Identifier: MIT
#include "cli/output_status.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>

namespace olvar::cli {

bool DescriptorOutput::flushBuffer() {
    const char* data = pbase();
    auto left = static_cast<std::size_t>(pptr() - pbase());
    while (left > 0 && error_ == 0) {
        const ssize_t written = ::write(descriptor_, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            error_ = errno;
        } else {
            data += written;
            left -= static_cast<std::size_t>(written);
        }
    }
    // What could not be written is dropped: the exit status tells.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    if (!flushBuffer()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int DescriptorOutput::sync() {
    return flushBuffer() ? 0 : -1;
}

bool outputComplete(DescriptorOutput& out, std::ostream& errors) {
    out.pubsync();
    if (out.error() == 0) return true;
    errors << "olvar-encounters-cli: cannot write the results to standard output: "
           << std::strerror(out.error()) << '\n';
    return false;
}

}  // namespace olvar::cli
