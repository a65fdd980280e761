// SPDX-License-Identifier: MIT
// Writes a result document of about the size asked for (default 1 MB) to standard output: the
// timed lines of a long Generate, as `render` and `unrtf` read them in the speed table.
// Usage: make_document [BYTES]
#include <cstdlib>
#include <iostream>
#include <string>

#include "output/result_document.h"

int main(int argc, char** argv) {
    const std::size_t size = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1024 * 1024;
    std::string body;
    for (int i = 0; body.size() < size; ++i) {
        const int minute = (i * 37) % 1440;
        const std::string hh = "0" + std::to_string(minute / 60);
        const std::string mm = "0" + std::to_string(minute % 60);
        body += "\\b " + hh.substr(hh.size() - 2) + ":" + mm.substr(mm.size() - 2) +
                " \\plain\\f2\\fs17 - Wolves of the caf\\'e9 r\\u233?gion (size " +
                std::to_string(i % 40 + 1) + ") \\ul seen\\plain\\f2\\fs17  at dusk\\par ";
    }
    std::cout << olvar::resultDocument(body);
    return 0;
}
