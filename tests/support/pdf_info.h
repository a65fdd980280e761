// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace olvar::testing {

// The metadata pdfinfo reads from a PDF ("Title", "Page size"), or nothing without pdfinfo.
inline std::optional<QString> pdfInfo(const std::string& pdf, const QString& field) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) return std::nullopt;
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf)});
    if (!process.waitForFinished(60000)) return QString();
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
        if (line.startsWith(field + QLatin1Char(':'))) return line.mid(field.size() + 1).trimmed();
    return QString();
}

}  // namespace olvar::testing
