#include "view/result_view.h"

#include <QTextCursor>
#include <QTextDocument>

#include "common/twips.h"
#include "rtf/plain_text.h"
#include "view/document_builder.h"
#include "view/print_document.h"

namespace olvar {

ResultView::ResultView(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    document()->setDefaultFont(resultDocumentFont());
}

void ResultView::setRtf(const std::string& rtf) {
    rtf_ = rtf;
    setDocumentFromRtf(*document(), rtf_);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::Start);
    setTextCursor(cursor);  // nothing selected
}

std::string ResultView::plainText() const {
    return rtfToPlainText(rtf_);
}

int ResultView::selectionLength() const {
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void ResultView::setRightMarginTwips(int twips) {
    rightMarginTwips_ = twips;
    applyWrapWidth();
}

void ResultView::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    applyWrapWidth();
}

void ResultView::applyWrapWidth() {
    // The wrap width counts from the left edge of the text; the document's margins come on top.
    const int margin = static_cast<int>(document()->documentMargin());
    const int width = twipsToPixels(rightMarginTwips_) + 2 * margin;
    if (rightMarginTwips_ <= 0 || width >= viewport()->width()) {
        setLineWrapMode(QTextEdit::WidgetWidth);
        return;
    }
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(width);
}

void ResultView::printTo(QPrinter& printer) {
    printRtfDocument(printer, rtf_);
}

}  // namespace olvar
