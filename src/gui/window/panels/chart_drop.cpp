// SPDX-License-Identifier: MIT
#include "window/panels/chart_drop.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMetaObject>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace olvar {

// Turns a drop on a widget into a call of a load function. The event filter runs the same path
// check while the drag moves and again at the drop, so both follow one rule; the accepted path is
// then queued to the event loop.
std::optional<std::string> droppedFilePath(const QMimeData* data, bool acceptFolders) {
    if (data == nullptr || !data->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    const QString path = urls.front().toLocalFile();
    if (path.isEmpty() || (!acceptFolders && QFileInfo(path).isDir())) return std::nullopt;
    return path.toStdString();
}

ChartDropTarget::ChartDropTarget(QWidget* target, Load load, bool acceptFolders)
    : QObject(target), load_(std::move(load)), acceptFolders_(acceptFolders) {
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

bool ChartDropTarget::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (droppedFilePath(drag->mimeData(), acceptFolders_)) {
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
            } else {
                drag->ignore();
            }
            // Returning true keeps the event from the target's own handlers, for refused drags
            // too.
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const std::optional<std::string> path =
                droppedFilePath(drop->mimeData(), acceptFolders_);
            if (!path) {
                drop->ignore();
                return true;
            }
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            // The path is copied into the call because the drop's data need not outlive the event.
            // With this object as context, the call is dropped if the target is destroyed first.
            QMetaObject::invokeMethod(
                this, [this, file = *path] { load_(file); }, Qt::QueuedConnection);
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace olvar
