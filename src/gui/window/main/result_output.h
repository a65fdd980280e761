// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include <QObject>

namespace olvar {

class FileChecks;
class Messages;
class PrintAndSaveDialogs;
class ResultView;
class RichClipboard;
class SettingsStore;
class WindowCommands;
struct ShownResult;

// What the result output asks of the desktop.
struct ResultOutputDesktop {
    RichClipboard& clipboard;      // Copy and Copy as Markdown
    PrintAndSaveDialogs& dialogs;  // Save and Print
    Messages& messages;            // what failed
    FileChecks& files;             // the folders Save may start in
    SettingsStore& settings;       // the folder saved to last
};

// Copy, Copy as Markdown, Save and Print of the result on show: the commands at work on the
// view's document and the parameters that made it.
class ResultOutput : public QObject {
    Q_OBJECT
  public:
    ResultOutput(const WindowCommands& commands, const ResultView& view,
                 std::function<const ShownResult&()> shown, ResultOutputDesktop desktop,
                 QObject* parent);

  private:
    void copy(bool selectionFirst);
    void copyAsMarkdown();
    void save();
    void print();

    const ResultView& view_;
    std::function<const ShownResult&()> shown_;
    ResultOutputDesktop desktop_;
};

}  // namespace olvar
