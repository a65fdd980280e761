// SPDX-License-Identifier: MIT
#pragma once

class QPushButton;
class QWidget;

namespace olvar {

class SettingsStore;

// A Close button for a tool window (objectName "cmdToolClose"), with Esc and Ctrl+W closing the
// window too. The caller puts the button into its layout.
QPushButton* addCloseControls(QWidget* tool);

// The first time the tool window shows, it stands beside its parent window: to the right of it,
// else to the left, else at the screen's right edge, always within the screen. From then on it
// comes back where the user left it. Given a settings store, the place and size are kept in its
// section (Left, Top, Width, Height in twips, as the main window's) and the window comes back
// there in the next run too, fitted to the screens attached then.
void placeBesideParent(QWidget* tool, SettingsStore* settings = nullptr,
                       const char* section = nullptr);

}  // namespace olvar
