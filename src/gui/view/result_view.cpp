// SPDX-License-Identifier: MIT
#include "view/result_view.h"

#include <algorithm>

#include <QPagedPaintDevice>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWheelEvent>

#include "common/twips.h"
#include "rtf/plain_text.h"
#include "view/document_builder.h"
#include "view/print_document.h"

namespace olvar {

// Shows an RTF result as read-only, selectable text, with zoom and an optional wrap width. The RTF
// string is kept as the source: new content and zoom changes both rebuild the view, the model and
// the plain text from it, and printing reads it directly. The wrap width is worked out again when
// the margin or the widget's size changes.
ResultView::ResultView(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    document()->setDefaultFont(resultDocumentFont());
}

// The signal comes last, so its receivers find the model and plain text already renewed.
void ResultView::setRtf(const std::string& rtf) {
    rtf_ = rtf;
    showDocument();
    emit documentChanged();
}

// Starting again from the RTF keeps zoom from compounding: the factor applies to the original
// sizes. The model and plain text are taken before scaling, so zoom leaves them alone.
void ResultView::showDocument() {
    model_ = setDocumentFromRtf(*document(), rtf_);
    plainText_ = olvar::plainText(model_);
    if (zoomSteps_ != 0) {
        // Every run carries its own size; each is scaled.
        const double factor = 1.0 + zoomSteps_ / 10.0;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                QTextCursor run(document());
                run.setPosition(fragment.position());
                run.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
                QTextCharFormat format;
                const double points = fragment.charFormat().fontPointSize();
                // A run without a point size counts as 12, the default font's size; at 3 steps it
                // becomes 12 * 1.3 = 15.6 points.
                format.setFontPointSize((points > 0 ? points : 12.0) * factor);
                run.mergeCharFormat(format);
            }
        }
    }
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::Start);
    setTextCursor(cursor);  // nothing selected
}

int ResultView::selectionLength() const {
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void ResultView::setRightMarginTwips(int twips) {
    rightMarginTwips_ = twips;
    applyWrapWidth();
}

void ResultView::setZoomSteps(int steps) {
    steps = std::clamp(steps, kMinZoomSteps, kMaxZoomSteps);
    // An unchanged step, also one clamped at a limit, skips the rebuild, which would drop the
    // selection.
    if (steps == zoomSteps_) return;
    zoomSteps_ = steps;
    showDocument();
    emit zoomChanged(zoomSteps_);
}

void ResultView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        // One notch is 120 units, so a delta of 240 zooms by two steps.
        const int notches = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
        if (notches != 0) setZoomSteps(zoomSteps_ + notches);
        event->accept();
        return;
    }
    QTextEdit::wheelEvent(event);
}

void ResultView::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    applyWrapWidth();
}

void ResultView::applyWrapWidth() {
    // The wrap width counts from the left edge of the text; the document's margins come on top.
    const int margin = static_cast<int>(document()->documentMargin());
    const int width = twipsToPixels(rightMarginTwips_) + 2 * margin;
    // With a margin of 4, a 600 pixel wrap needs 608; a viewport no wider than that wraps at its
    // own width.
    if (rightMarginTwips_ <= 0 || width >= viewport()->width()) {
        setLineWrapMode(QTextEdit::WidgetWidth);
        return;
    }
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(width);
}

void ResultView::printTo(QPagedPaintDevice& printer) {
    // Printed from the RTF, so zoom and wrap width don't reach the paper.
    printRtfDocument(printer, rtf_);
}

}  // namespace olvar
