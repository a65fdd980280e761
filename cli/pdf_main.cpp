// olvar-encounters-pdf: prints an RTF document to a PDF file as the window prints it. Started by
// `olvar-encounters-cli render FILE --pdf OUT` so that only this program loads Qt.
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "cli/pdf_export.h"

int main(int argc, char** argv) {
    using namespace olvar::cli;
    if (argc != 3) {
        std::cerr << "Usage: olvar-encounters-pdf FILE.rtf OUT.pdf\n";
        return kExitUsage;
    }
    std::string rtf;
    if (!readRtfDocument(argv[1], rtf, std::cerr)) return kExitFailed;
    return printToPdf(rtf, argv[2], std::cerr) ? kExitOk : kExitFailed;
}
