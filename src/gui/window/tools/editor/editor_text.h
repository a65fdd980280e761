// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <QString>

namespace olvar {

// The editor's texts between the chart document's UTF-8 and Qt's strings.
inline QString qs(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string utf8(const QString& text) {
    return text.toStdString();
}

}  // namespace olvar
