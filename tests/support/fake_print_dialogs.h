// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <QPrinter>

#include "platform/print_and_save_dialogs.h"
#include "support/fake_file_dialogs.h"

namespace olvar::testing {

// The save dialog's filter and the print dialog answered from a script. The open and save
// dialogs themselves are left to the class that takes this one in.
class ScriptedPrintDialogs : public virtual PrintAndSaveDialogs {
  public:
    // The filter the save dialog reports for each answer, in order; the request's own filter when
    // none is scripted.
    std::deque<int> saveFilterAnswers;
    SaveTarget chooseSaveTarget(const FileDialogRequest& request) override {
        SaveTarget target{chooseSaveFile(request), request.filterIndex};
        if (!saveFilterAnswers.empty()) {
            target.filterIndex = saveFilterAnswers.front();
            saveFilterAnswers.pop_front();
        }
        return target;
    }

    // The print dialog: each answer is the path of a PDF file to print into, or the empty text
    // for a cancelled dialog. An unscripted dialog is cancelled. The offerSelection flag and the
    // job's name of each call are recorded.
    std::deque<std::string> printerAnswers;
    std::vector<bool> printerRequests;
    std::vector<std::string> printerDocNames;
    std::unique_ptr<QPrinter> choosePrinter(bool offerSelection,
                                            const std::string& docName) override {
        printerRequests.push_back(offerSelection);
        printerDocNames.push_back(docName);
        if (printerAnswers.empty()) return nullptr;
        const std::string path = printerAnswers.front();
        printerAnswers.pop_front();
        if (path.empty()) return nullptr;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(path));
        printer->setDocName(QString::fromStdString(docName));
        return printer;
    }
};

// The open, save and print dialogs together.
class FakePrintAndSaveDialogs : public ScriptedPrintDialogs, public FakeFileDialogs {};

}  // namespace olvar::testing
