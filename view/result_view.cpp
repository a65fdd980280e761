#include "view/result_view.h"

#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

#include "common/twips.h"
#include "rtf/plain_text.h"
#include "view/document_builder.h"
#include "view/font_fallback.h"

namespace olvar {

ResultView::ResultView(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    QFont font(defaultFamilyFor(QFont::SansSerif));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(12);  // the format's default size, 24 half-points
    document()->setDefaultFont(font);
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
    // A copy without the view's page width is laid out afresh on the printer's page.
    const std::unique_ptr<QTextDocument> copy(document()->clone());
    copy->setPageSize(QSizeF());
    copy->print(&printer);
}

}  // namespace olvar
