// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QString;
class QWidget;

namespace olvar {

class WindowCommands;

// The window's menu bar: the window's commands placed in their menus, and the menus the tools
// and the recent regions fill.
class WindowMenus : public QObject {
    Q_OBJECT
  public:
    WindowMenus(QWidget* window, const WindowCommands& commands);

    QMenuBar* menuBar() const { return menuBar_; }
    // Tools: empty until a tool adds its entry; the menu shows only while it has one.
    QMenu* toolsMenu() const { return tools_; }
    QMenu* rollMenu() const { return roll_; }
    QMenu* recentRegionsMenu() const { return recentRegions_; }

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
