// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QString;
class QWidget;

namespace olvar {

class WindowCommands;

// The window's menu bar and its entries. Each entry has an objectName ("actionOpenRegion", ...)
// and the standard shortcut where the desktop has one; the window connects them. The commands
// that buttons present too (Generate, Save, ...) are the window's commands, placed here.
class WindowMenus : public QObject {
    Q_OBJECT
  public:
    WindowMenus(QWidget* window, const WindowCommands& commands);

    QMenuBar* menuBar() const { return menuBar_; }
    // Tools: empty until a tool adds its entry; the menu shows only while it has one.
    QMenu* toolsMenu() const { return tools_; }
    QMenu* rollMenu() const { return roll_; }
    QMenu* recentRegionsMenu() const { return recentRegions_; }

    // File
    QAction* openRegion = nullptr;
    QAction* weatherCharts = nullptr;
    QAction* universalMonsters = nullptr;
    QAction* universalAnimals = nullptr;
    // File > Charts: the folder buttons' choices, which have no text of their own to carry a
    // mnemonic.
    QAction* chooseMain = nullptr;
    QAction* chooseSocial = nullptr;
    QAction* chooseVegetation = nullptr;
    QAction* chooseWater = nullptr;
    QAction* chooseTerrain = nullptr;
    QAction* quit = nullptr;
    // Roll > Season: the season list's choice, which has no label to carry a mnemonic; one
    // checked entry for each season, spring to winter.
    std::array<QAction*, 4> seasons{};
    // Edit
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* pin = nullptr;   // checkable: the result on show is pinned in the session log
    QAction* note = nullptr;  // its note
    // History
    QAction* back = nullptr;
    QAction* forward = nullptr;
    QAction* history = nullptr;  // checkable: the history panel shows
    // Help
    QAction* chartFiles = nullptr;
    QAction* about = nullptr;
    // The result view's zoom, on the window without a menu entry.
    QAction* zoomIn = nullptr;
    QAction* zoomOut = nullptr;

    // How an entry is reached, without the mnemonics' markers: "File \u25b8 Charts \u25b8 Main
    // Chart\u2026".
    static QString pathTo(const QAction* action);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QMenuBar* menuBar_ = nullptr;
    QMenu* tools_ = nullptr;
    QMenu* roll_ = nullptr;
    QMenu* recentRegions_ = nullptr;
};

}  // namespace olvar
