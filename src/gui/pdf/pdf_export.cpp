// SPDX-License-Identifier: MIT
#include "pdf/pdf_export.h"

#include <cstdio>
#include <ostream>

#include <QApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QtGlobal>

#include "platform/paper_size.h"
#include "view/result_view.h"

namespace olvar::pdf {

namespace {

// Qt's own notes about its environment (a missing runtime folder, say) are not the program's
// messages; only its critical errors reach the error stream.
void criticalOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

void cannotWrite(std::ostream& errors, const std::string& pdfPath, const QString& reason) {
    errors << "olvar-encounters-cli: cannot write " << pdfPath;
    if (!reason.isEmpty()) errors << ": " << reason.toStdString();
    errors << '\n';
}

}  // namespace

bool printToPdf(const std::string& rtf, const std::string& pdfPath, const PdfSettings& settings,
                std::ostream& errors) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(criticalOnly);
    int argc = 1;
    // QApplication takes the arguments of main, a C array of C strings.
    char name[] = "olvar-encounters-cli";  // NOLINT(modernize-avoid-c-arrays)
    char* argv[] = {name, nullptr};        // NOLINT(modernize-avoid-c-arrays)
    QApplication application(argc, argv);

    // A temporary file created new beside the target (unnamed where the system allows), moved
    // over the target only once the document is complete: an existing name, a link among them,
    // is never written through, and an export cut short leaves the target as it was.
    QSaveFile file(QString::fromStdString(pdfPath));
    if (!file.open(QIODevice::WriteOnly)) {
        cannotWrite(errors, pdfPath, file.errorString());
        return false;
    }
    {
        ResultView view;
        view.setRtf(rtf);
        QPdfWriter writer(&file);
        writer.setResolution(1200);  // as a high-resolution printer
        writer.setTitle(QString::fromStdString(settings.title));
        writer.setPageSize(
            QPageSize(paperSizeNamed(settings.paper).value_or(localePaperSize(QLocale::system()))));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        view.printTo(writer);
        // The writer finishes the document when it goes.
    }
    if (file.error() != QFileDevice::NoError || file.size() == 0) {
        cannotWrite(errors, pdfPath, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        cannotWrite(errors, pdfPath, file.errorString());
        return false;
    }
    return true;
}

}  // namespace olvar::pdf
