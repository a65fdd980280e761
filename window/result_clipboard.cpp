#include "window/result_clipboard.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include "view/result_view.h"

namespace olvar {

ClipboardContents resultClipboard(const ResultView& view, bool selectionFirst) {
    const QTextCursor cursor = view.textCursor();
    if (selectionFirst && cursor.hasSelection()) {
        const QTextDocumentFragment fragment = cursor.selection();
        return {fragment.toPlainText().toStdString(), {}, fragment.toHtml().toStdString(), {}};
    }
    return {view.plainText(), view.rtf(), view.document()->toHtml().toStdString(), {}};
}

}  // namespace olvar
