// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPrinter>

#include "platform/gui_platform.h"
#include "support/fake_platform.h"

namespace olvar::testing {

// The GUI platform of the tests: every call of the core platform goes to the scripted
// FakePlatform `fake`; the print dialog answers from its own script.
class FakeGuiPlatform : public GuiPlatform {
  public:
    FakePlatform fake;

    // The print dialog: each answer is the path of a PDF file to print into, or the empty text
    // for a cancelled dialog. An unscripted dialog is cancelled. The offerSelection flag of each
    // call is recorded.
    std::deque<std::string> printerAnswers;
    std::vector<bool> printerRequests;

    // Questions answered Yes or No from the script; an unscripted one is answered No. Every
    // question asked is recorded.
    std::deque<bool> confirmAnswers;

    // The note prompt: each answer is the text typed, or nothing for a cancelled prompt (also
    // when unscripted). The note each prompt started from is recorded.
    std::deque<std::optional<std::string>> noteAnswers;
    std::vector<std::string> noteRequests;
    std::optional<std::string> askNote(const std::string& note) override {
        noteRequests.push_back(note);
        if (noteAnswers.empty()) return std::nullopt;
        std::optional<std::string> answer = noteAnswers.front();
        noteAnswers.pop_front();
        return answer;
    }
    std::vector<std::string> confirmations;
    std::vector<std::string> confirmActions;
    bool confirm(const std::string& text, const std::string& action) override {
        confirmations.push_back(text);
        confirmActions.push_back(action);
        if (confirmAnswers.empty()) return false;
        const bool answer = confirmAnswers.front();
        confirmAnswers.pop_front();
        return answer;
    }

    void showMessage(const std::string& text) override { fake.showMessage(text); }
    std::string settingsWriteFailure() override { return fake.settingsWriteFailure(); }
    void showMessageWithDetail(const std::string& text, const std::string& detail) override {
        fake.showMessageWithDetail(text, detail);
    }
    std::string chooseOpenFile(const FileDialogRequest& request) override {
        return fake.chooseOpenFile(request);
    }
    std::string chooseSaveFile(const FileDialogRequest& request) override {
        return fake.chooseSaveFile(request);
    }
    std::string prompt(const std::string& text, const std::string& defaultText) override {
        return fake.prompt(text, defaultText);
    }
    bool askLookAgain(const std::string& text) override { return fake.askLookAgain(text); }
    bool fileExists(const std::string& path) override { return fake.fileExists(path); }
    bool folderWritable(const std::string& path) override { return fake.folderWritable(path); }
    std::string documentsFolder() override { return fake.documentsFolder(); }
    std::uint64_t clockTicks() override { return fake.clockTicks(); }
    void setClipboardText(const std::string& text) override { fake.setClipboardText(text); }
    void setClipboardDocument(const std::string& plainText, const std::string& rtf) override {
        fake.setClipboardDocument(plainText, rtf);
    }
    std::string readSetting(const std::string& section, const std::string& key,
                            const std::string& defaultValue) override {
        return fake.readSetting(section, key, defaultValue);
    }
    void writeSetting(const std::string& section, const std::string& key,
                      const std::string& value) override {
        fake.writeSetting(section, key, value);
    }

    // The filter the save dialog reports for each answer, in order; the request's own filter when
    // none is scripted.
    std::deque<int> saveFilterAnswers;
    SaveTarget chooseSaveTarget(const FileDialogRequest& request) override {
        SaveTarget target{fake.chooseSaveFile(request), request.filterIndex};
        if (!saveFilterAnswers.empty()) {
            target.filterIndex = saveFilterAnswers.front();
            saveFilterAnswers.pop_front();
        }
        return target;
    }

    // The choice dialog: answers in order, cancelled (-1) when none is left; the questions
    // recorded.
    std::deque<int> itemAnswers;
    std::vector<std::string> itemQuestions;
    int chooseItem(const std::string& text, const std::vector<std::string>& /*items*/) override {
        itemQuestions.push_back(text);
        if (itemAnswers.empty()) return -1;
        const int answer = itemAnswers.front();
        itemAnswers.pop_front();
        return answer;
    }

    // The last contents Copy put on the clipboard.
    ClipboardContents clipboard;
    void setClipboardContents(const ClipboardContents& contents) override {
        clipboard = contents;
        fake.setClipboardDocument(contents.plainText, contents.rtf);
    }

    // The unsaved-changes question: answers in order, Cancel when none is left; the questions
    // recorded.
    std::deque<UnsavedChoice> unsavedAnswers;
    std::vector<std::string> unsavedQuestions;
    UnsavedChoice askUnsavedChanges(const std::string& text) override {
        unsavedQuestions.push_back(text);
        if (unsavedAnswers.empty()) return UnsavedChoice::Cancel;
        const UnsavedChoice answer = unsavedAnswers.front();
        unsavedAnswers.pop_front();
        return answer;
    }

    // The job names the printers were asked for under, in order.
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

}  // namespace olvar::testing
