// olvar-encounters-pdf: prints an RTF document to a PDF file as the window prints it. Started by
// `olvar-encounters-cli render FILE --pdf OUT` so that only this program loads Qt.
#include <cstdio>
#include <iostream>
#include <new>
#include <string>

#include "cli/commands.h"
#include "cli/pdf_export.h"

int main(int argc, char** argv) {
    using namespace olvar::cli;
    if (argc != 3) {
        std::cerr << "Usage: olvar-encounters-pdf FILE.rtf OUT.pdf\n";
        return kExitUsage;
    }
    try {
        std::string rtf;
        if (!readRtfDocument(argv[1], rtf, std::cerr)) return kExitFailed;
        return printToPdf(rtf, argv[2], std::cerr) ? kExitOk : kExitFailed;
    } catch (const std::bad_alloc&) {
        std::fputs("olvar-encounters-cli: out of memory\n", stderr);
        return kExitFailed;
    }
}
