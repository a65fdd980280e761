// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QObject>

class QMimeData;
class QWidget;

namespace olvar {

// The path of the one local file the data carries, as UTF-8; nothing when it carries no URL,
// more than one, or one that is not a local file or names a folder (unless folders are accepted).
std::optional<std::string> droppedFilePath(const QMimeData* data, bool acceptFolders = false);

// Lets a chart file be dropped on the target: a drag carrying one local file is accepted, any
// other is refused. The drop is answered at once and the file is handed to `load` just after, so
// that a message box the load may show does not run inside the drag-and-drop of the desktop.
class ChartDropTarget : public QObject {
    Q_OBJECT
  public:
    using Load = std::function<void(const std::string& path)>;

    // Installs itself on the target, which owns it. A target that accepts folders takes a
    // dropped folder as well as a file.
    ChartDropTarget(QWidget* target, Load load, bool acceptFolders = false);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Load load_;
    bool acceptFolders_ = false;
};

}  // namespace olvar
