// SPDX-License-Identifier: MIT
#include "platform/paper_size.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include <QLocale>

namespace olvar {

// Picks a page size from a locale or from a word. The locale's measurement system is asked first,
// then its territory is looked up in a fixed list, and A4 is the answer for the rest. printToPdf
// tries paperSizeNamed first and uses the locale only when that gives nothing.
QPageSize::PageSizeId localePaperSize(const QLocale& locale) {
    // Where Letter is the usual paper, as the Unicode locale data (CLDR) lists it.
    static constexpr std::array kLetterTerritories{
        QLocale::UnitedStates, QLocale::Canada,    QLocale::Mexico,   QLocale::Philippines,
        QLocale::Belize,       QLocale::Chile,     QLocale::Colombia, QLocale::CostaRica,
        QLocale::Guatemala,    QLocale::Nicaragua, QLocale::Panama,   QLocale::PuertoRico,
        QLocale::ElSalvador,   QLocale::Venezuela};
    if (locale.measurementSystem() == QLocale::ImperialUSSystem) return QPageSize::Letter;
    const bool letter = std::find(kLetterTerritories.begin(), kLetterTerritories.end(),
                                  locale.territory()) != kLetterTerritories.end();
    return letter ? QPageSize::Letter : QPageSize::A4;
}

// The whole word must match: "A4" is found, but "a4 " with a blank and the empty string give
// nothing.
std::optional<QPageSize::PageSizeId> paperSizeNamed(std::string_view name) {
    std::string lowered(name);
    // Taking unsigned char matters because tolower is undefined for negative values other than
    // EOF.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lowered == "a4") return QPageSize::A4;
    if (lowered == "letter") return QPageSize::Letter;
    return std::nullopt;
}

}  // namespace olvar
