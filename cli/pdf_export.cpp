#include "cli/pdf_export.h"

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <system_error>

#include <QApplication>
#include <QPrinter>
#include <QtGlobal>

#include "view/result_view.h"

namespace olvar::cli {

namespace {

// Qt's own notes about its environment (a missing runtime folder, say) are not the program's
// messages; only its critical errors reach the error stream.
void criticalOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

bool printToPdf(const std::string& rtf, const std::string& pdfPath, std::ostream& errors) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(criticalOnly);
    int argc = 1;
    // QApplication takes the arguments of main, a C array of C strings.
    char name[] = "olvar-encounters-cli";  // NOLINT(modernize-avoid-c-arrays)
    char* argv[] = {name, nullptr};        // NOLINT(modernize-avoid-c-arrays)
    QApplication application(argc, argv);

    // Written beside the target and moved over it once complete.
    const std::filesystem::path target(pdfPath);
    std::filesystem::path partial = target;
    partial += ".part";

    {
        // The printer finishes its file when it goes.
        ResultView view;
        view.setRtf(rtf);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(partial.string()));
        view.printTo(printer);
    }

    std::error_code error;
    if (!std::filesystem::is_regular_file(partial, error) ||
        std::filesystem::file_size(partial, error) == 0) {
        std::filesystem::remove(partial, error);
        errors << "olvar-encounters-cli: cannot write " << pdfPath << '\n';
        return false;
    }
    std::filesystem::rename(partial, target, error);
    if (error) {
        std::filesystem::remove(partial, error);
        errors << "olvar-encounters-cli: cannot write " << pdfPath << '\n';
        return false;
    }
    return true;
}

}  // namespace olvar::cli
