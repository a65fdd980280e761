// SPDX-License-Identifier: MIT
#include "window/copy_save_print/result_clipboard.h"

#include <QTextCursor>
#include <QTextDocumentFragment>

#include "rtf/html_text.h"
#include "view/result_view.h"

namespace olvar {

// Builds the clipboard forms from the cursor's selection, leaving the RTF place empty, or from the
// view's whole result, which also serves when a selection is asked for but nothing is selected.
ClipboardContents resultClipboard(const ResultView& view, bool selectionFirst) {
    const QTextCursor cursor = view.textCursor();
    if (selectionFirst && cursor.hasSelection()) {
        const QTextDocumentFragment fragment = cursor.selection();
        return {fragment.toPlainText().toStdString(), {}, fragment.toHtml().toStdString(), {}};
    }
    return {view.plainText(), view.rtf(), htmlText(view.model()), {}};
}

}  // namespace olvar
