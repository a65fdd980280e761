// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include <QPageSize>

class QLocale;

namespace olvar {

// The paper of the locale's country: Letter where it is the usual size (the United States,
// Canada, Mexico, the Philippines and several countries of Central and South America), else A4.
QPageSize::PageSizeId localePaperSize(const QLocale& locale);

// The paper a command line names: "a4" or "letter", in any case; nothing for another word.
std::optional<QPageSize::PageSizeId> paperSizeNamed(std::string_view name);

}  // namespace olvar
