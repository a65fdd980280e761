// SPDX-License-Identifier: MIT
#include "charts/header_hint.h"

#include <algorithm>
#include <array>
#include <vector>

#include "charts/chart_parser.h"

namespace olvar {

namespace {

// The number of single-letter insertions, deletions and replacements between a and b.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

struct KnownHeader {
    std::string_view text;
    const char* kind;
};

constexpr std::array<KnownHeader, 3> kHeaders = {KnownHeader{kSecondaryHeader, "a secondary chart"},
                                                 KnownHeader{kMainHeader, "a main chart"},
                                                 KnownHeader{kWeatherHeader, "a weather chart"}};

// Typos of up to this many letters are taken for the header.
constexpr std::size_t kMaxTypos = 3;

}  // namespace

std::string headerMismatchWhy(std::string_view line, std::string_view header) {
    std::string why = "the first line does not begin with \"" + std::string(header) + "\"";
    for (const KnownHeader& known : kHeaders) {
        if (known.text != header && line.substr(0, known.text.size()) == known.text) {
            return why + ": it is the first line of " + known.kind +
                   ", so the file was chosen for the wrong kind of chart";
        }
    }
    // The line's start, a few letters shorter or longer than the header, against the header.
    std::size_t best = kMaxTypos + 1;
    const std::size_t from = header.size() > kMaxTypos ? header.size() - kMaxTypos : 0;
    for (std::size_t length = from; length <= header.size() + kMaxTypos; ++length) {
        best = std::min(best, editDistance(line.substr(0, length), header));
        if (length >= line.size()) break;
    }
    const auto lower = [](std::string_view text) {
        std::string out(text);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return out;
    };
    // The header is compared with its capitals; the same words in another case are a typo too.
    if (lower(line.substr(0, header.size())) == lower(header)) best = 0;
    if (best <= kMaxTypos) why += "; did you mean '" + std::string(header) + "'?";
    return why;
}

}  // namespace olvar
