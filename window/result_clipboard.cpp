// SPDX-License-Identifier: MIT
#include "window/result_clipboard.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include "view/document_builder.h"
#include "view/print_document.h"
#include "view/result_view.h"

namespace olvar {

ClipboardContents resultClipboard(const ResultView& view, bool selectionFirst) {
    const QTextCursor cursor = view.textCursor();
    if (selectionFirst && cursor.hasSelection()) {
        const QTextDocumentFragment fragment = cursor.selection();
        return {fragment.toPlainText().toStdString(), {}, fragment.toHtml().toStdString(), {}};
    }
    // The HTML of the document at its own sizes, not at the view's zoom.
    QTextDocument document;
    document.setDefaultFont(resultDocumentFont());
    setDocumentFromRtf(document, view.rtf());
    return {view.plainText(), view.rtf(), document.toHtml().toStdString(), {}};
}

}  // namespace olvar
