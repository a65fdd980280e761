// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include <QPointer>
#include <QWidget>

#include "platform/gui_platform.h"

class QMimeData;
class QSettings;

namespace olvar {

// The desktop through Qt: message and prompt boxes, file and print dialogs, the clipboard and
// the per-user settings store. Dialogs are parented on the widget given (the main window).
// The store is opened once, at its first use, and written back once: when the window closes
// (settingsWriteFailure, so that a failure can be told) or at the latest when the platform goes;
// a value written unchanged is not written.
// The width a dialog needs for its whole title beside the title bar's buttons.
int titleFittingWidth(const QWidget& dialog);

class QtPlatform : public GuiPlatform {
  public:
    explicit QtPlatform(QWidget* parentWidget = nullptr);
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    void setParentWidget(QWidget* parentWidget) { parent_ = parentWidget; }
    QWidget* parentWidget() const { return parent_; }

    void showMessage(const std::string& text) override;
    void showMessageWithDetail(const std::string& text, const std::string& detail) override;
    std::string chooseOpenFile(const FileDialogRequest& request) override;
    std::string chooseSaveFile(const FileDialogRequest& request) override;
    std::string prompt(const std::string& text, const std::string& defaultText) override;
    bool askLookAgain(const std::string& text) override;
    bool fileExists(const std::string& path) override;
    bool folderWritable(const std::string& path) override;
    std::string documentsFolder() override;
    std::uint64_t clockTicks() override;
    void setClipboardText(const std::string& text) override;
    void setClipboardDocument(const std::string& plainText, const std::string& rtf) override;
    std::string readSetting(const std::string& section, const std::string& key,
                            const std::string& defaultValue) override;
    void writeSetting(const std::string& section, const std::string& key,
                      const std::string& value) override;
    std::string settingsWriteFailure() override;
    std::unique_ptr<QPrinter> choosePrinter(bool offerSelection,
                                            const std::string& docName) override;
    bool confirm(const std::string& text, const std::string& action) override;
    std::optional<std::string> askNote(const std::string& note) override;
    SaveTarget chooseSaveTarget(const FileDialogRequest& request) override;
    int chooseItem(const std::string& text, const std::vector<std::string>& items) override;
    void setClipboardContents(const ClipboardContents& contents) override;
    UnsavedChoice askUnsavedChanges(const std::string& text) override;

  private:
    // The window a box stands over: the active one (a tool window), else the main window.
    QWidget* dialogParent() const;
    QSettings& settings();

    QPointer<QWidget> parent_;
    std::unique_ptr<QSettings> settings_;
    std::string settingsFailure_;  // the first failed write, told once at exit
};

// The clipboard contents of a result document: the plain text, and the RTF under every name
// that rich-text receivers look for. The caller owns the result (the clipboard takes it).
QMimeData* documentMimeData(const std::string& plainText, const std::string& rtf);

}  // namespace olvar
