// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace olvar {

// The application title of every message and prompt box.
inline constexpr const char* kAppTitle = "Olvar Encounters";

// One open or save dialog: its title, the initial file name, the filter as pairs of description
// and pattern joined by "|" ("Charts (*.oen)|*.oen|All Files (*.*)|*.*"), and the preselected
// filter, counted from 1.
struct FileDialogRequest {
    std::string title;
    std::string initialName;
    std::string filter;
    int filterIndex = 1;
    // Why the dialog opens, when a title alone does not say (a chart that was not found, and
    // where it was looked for); shown with the title. Empty for most dialogs.
    std::string note;
};

// What the program asks of the desktop it runs on. The window's Qt implementation lives in
// platform/qt_platform.*; tests hand in a fake that answers from a script. Every text is UTF-8.
class Platform {
  public:
    virtual ~Platform() = default;

    // A message box titled "Olvar Encounters" with one OK button.
    virtual void showMessage(const std::string& text) = 0;

    // The same box with a detail the user can unfold beneath the text (the lines and causes of
    // a chart that did not load, say). A platform without such a box shows the text alone.
    virtual void showMessageWithDetail(const std::string& text, const std::string& detail) {
        static_cast<void>(detail);
        showMessage(text);
    }

    // The open-file dialog: the file must exist, the path must exist, no read-only box. Gives
    // the chosen path, or the empty text when the user cancels or the dialog fails.
    virtual std::string chooseOpenFile(const FileDialogRequest& request) = 0;

    // The save-file dialog, asking before it overwrites. Gives the chosen path or the empty
    // text.
    virtual std::string chooseSaveFile(const FileDialogRequest& request) = 0;

    // A prompt box titled "Olvar Encounters": gives the typed text, or the empty text when the
    // user cancels.
    virtual std::string prompt(const std::string& text, const std::string& defaultText) = 0;

    // Asked when the user cancels a dialog that startup cannot go on without. True: look again;
    // false: quit.
    virtual bool askLookAgain(const std::string& text) = 0;

    // Whether the path names an existing file (not a folder).
    virtual bool fileExists(const std::string& path) = 0;

    // Whether the path names an existing folder the user may create files in. A platform that
    // cannot tell answers true.
    virtual bool folderWritable(const std::string& path) {
        static_cast<void>(path);
        return true;
    }

    // The user's documents folder, their home folder when there is none; empty where the
    // platform has neither.
    virtual std::string documentsFolder() { return {}; }

    // A high-resolution clock reading, mixed into the random source when it is re-seeded.
    virtual std::uint64_t clockTicks() = 0;

    // The clipboard: plain text alone, or a document as plain text and as RTF together.
    virtual void setClipboardText(const std::string& text) = 0;
    virtual void setClipboardDocument(const std::string& plainText, const std::string& rtf) = 0;

    // The per-user settings store of the application "Olvar Encounters".
    virtual std::string readSetting(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) = 0;
    // Writes out the settings written so far, where the store keeps them back, and gives the
    // message that they could not be kept ("Error saving settings to FILE: reason"), or the empty
    // text when all of them were.
    virtual std::string settingsWriteFailure() { return {}; }
    virtual void writeSetting(const std::string& section, const std::string& key,
                              const std::string& value) = 0;
};

}  // namespace olvar
