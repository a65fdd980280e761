// SPDX-License-Identifier: MIT
// olvar-encounters-pdf: prints an RTF document to a PDF file as the window prints it. Started by
// `olvar-encounters-cli render FILE --pdf OUT` so that only this program loads Qt.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <new>
#include <string>

#include "cli/commands.h"
#include "pdf/pdf_export.h"

int main(int argc, char** argv) {
    using namespace olvar::cli;
    using olvar::pdf::PdfSettings;
    using olvar::pdf::printToPdf;
    if (argc != 3 && argc != 4) {
        std::cerr << "Usage: olvar-encounters-pdf FILE.rtf OUT.pdf [a4|letter]\n";
        return kExitUsage;
    }
    try {
        std::string rtf;
        if (!readRtfDocument(argv[1], rtf, std::cerr)) return kExitFailed;
        // The document is titled as it was saved: "<main chart> <date>", say.
        const PdfSettings settings{std::filesystem::path(argv[1]).stem().string(),
                                   argc == 4 ? argv[3] : ""};
        return printToPdf(rtf, argv[2], settings, std::cerr) ? kExitOk : kExitFailed;
    } catch (const std::bad_alloc&) {
        std::fputs("olvar-encounters-cli: out of memory\n", stderr);
        return kExitFailed;
    }
}
