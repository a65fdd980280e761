// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the RTF reader through its plain-text sink.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rtf/plain_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string text = olvar::rtfToPlainText(input);
    // Every output byte comes from at most a few input bytes: the text never outgrows the input
    // by more than a small factor.
    if (text.size() > 4 * size + 16) __builtin_trap();
    return 0;
}
