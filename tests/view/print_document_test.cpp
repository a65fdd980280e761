// SPDX-License-Identifier: MIT
// Printing a document longer than Qt can lay out at once.
#include <gtest/gtest.h>

#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "output/result_document.h"
#include "view/print_document.h"

namespace olvar {
namespace {

std::optional<QByteArray> runTool(const QString& program, const QStringList& arguments) {
    if (QStandardPaths::findExecutable(program).isEmpty()) return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) return std::nullopt;
    return process.readAllStandardOutput();
}

// Qt's layout positions run out at 2^25 device units: at 19200 dpi, some 150 A4 pages, which
// this document passes (at 1200 dpi the same happens past some 2,400 pages). Every page, the
// last word included, must be printed, in parts, rather than one blank page.
TEST(PrintDocument, ADocumentPastTheLayoutsReachIsPrintedWhole) {
    std::string body;
    constexpr int kWords = 140'000;
    for (int word = 1; word <= kWords; ++word) {
        body += "w" + std::to_string(word) + (word % 100 == 0 ? "\\par " : " ");
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(19200);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        printRtfDocument(writer, resultDocument(body));
    }
    const auto info = runTool(QStringLiteral("pdfinfo"), {pdf});
    const auto text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!info || !text) GTEST_SKIP() << "pdfinfo or pdftotext is not installed";
    const QString pages = QString::fromUtf8(*info).section(QStringLiteral("Pages:"), 1).trimmed();
    EXPECT_GT(pages.section(QLatin1Char('\n'), 0, 0).toInt(), 150) << info->data();
    const QStringList printed = QString::fromUtf8(*text).split(
        QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    ASSERT_EQ(printed.size(), kWords);
    for (int word = 1; word <= kWords; word += 997)
        ASSERT_EQ(printed[word - 1], QStringLiteral("w%1").arg(word));
    EXPECT_EQ(printed.back(), QStringLiteral("w%1").arg(kWords));
}

}  // namespace
}  // namespace olvar
