// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "platform/gui_platform.h"
#include "support/fake_platform.h"
#include "support/fake_print_dialogs.h"
#include "support/fake_questions.h"
#include "support/fake_rich_clipboard.h"

namespace olvar::testing {

// The GUI platform of the tests: every call of the core platform goes to the scripted
// FakePlatform `fake`; the window's questions, the print dialog and the rich clipboard answer
// from scripts of their own.
class FakeGuiPlatform : public GuiPlatform,
                        public ScriptedQuestions,
                        public ScriptedPrintDialogs,
                        public ScriptedRichClipboard {
  public:
    // The forwarding calls below share this one object, so a test scripts its answers in `fake`
    // and reads the recorded messages, file requests, settings and clipboard text there.
    FakePlatform fake;

    void showMessage(const std::string& text) override { fake.showMessage(text); }
    // Asking the fake also runs its onSettingsWriteFailure hook, if one is set, before
    // settingsFailure is returned.
    std::string settingsWriteFailure() override { return fake.settingsWriteFailure(); }
    void showMessageWithDetail(const std::string& text, const std::string& detail) override {
        fake.showMessageWithDetail(text, detail);
    }
    std::string chooseOpenFile(const FileDialogRequest& request) override {
        return fake.chooseOpenFile(request);
    }
    // chooseSaveTarget of ScriptedPrintDialogs calls this too, so one save dialog draws on two
    // scripts: the path comes from fake.saveAnswers, the filter from this object's own
    // saveFilterAnswers.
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
    // Each reading advances fake.clock, so readings through this object and through `fake` itself
    // never give the same tick twice.
    std::uint64_t clockTicks() override { return fake.clockTicks(); }
    void setClipboardText(const std::string& text) override { fake.setClipboardText(text); }
    // ScriptedRichClipboard::setClipboardContents ends in this call, so a rich copy is kept whole
    // in `clipboard` and its plain text and RTF also land in fake.clipboardText and
    // fake.clipboardRtf.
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
};

}  // namespace olvar::testing
