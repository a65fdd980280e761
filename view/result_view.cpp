#include "view/result_view.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <memory>
#include <utility>
#include <vector>

#include "common/twips.h"
#include "rtf/plain_text.h"
#include "view/document_builder.h"
#include "view/font_fallback.h"

namespace olvar {

namespace {

// A paragraph longer than this is printed as several, each broken at a blank near the limit.
// Qt draws a page by walking the lines of every paragraph on it, so one paragraph across many
// pages takes time in the square of its length, and a very long one is not laid out at all.
constexpr int kMaxPrintedParagraph = 4000;

void breakLongParagraphs(QTextDocument& document) {
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.length() - 1 <= kMaxPrintedParagraph) continue;
        const QString text = block.text();
        std::vector<std::pair<int, bool>> breaks;  // offset, whether a blank there goes
        for (int start = 0; text.size() - start > kMaxPrintedParagraph;) {
            int at = start + kMaxPrintedParagraph;
            const auto blank = static_cast<int>(text.lastIndexOf(QLatin1Char(' '), at));
            if (blank > start + kMaxPrintedParagraph / 2) at = blank;
            breaks.emplace_back(at, at == blank);
            start = at == blank ? at + 1 : at;
        }
        // From the end, so the offsets before stay where they were.
        const int position = block.position();
        for (std::size_t i = breaks.size(); i-- > 0;) {
            const auto [offset, dropsBlank] = breaks[i];
            cursor.setPosition(position + offset);
            if (dropsBlank) cursor.setPosition(position + offset + 1, QTextCursor::KeepAnchor);
            cursor.insertBlock(cursor.blockFormat(), cursor.charFormat());
        }
    }
    cursor.endEditBlock();
}

}  // namespace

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

// End minus start, as the cursor's position lies before its anchor after a backward drag.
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
    // Both side margins are added: a margin of 4 makes the width 8 pixels larger.
    const int width = twipsToPixels(rightMarginTwips_) + 2 * margin;
    if (rightMarginTwips_ <= 0 || width >= viewport()->width()) {
        setLineWrapMode(QTextEdit::WidgetWidth);
        return;
    }
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(width);
}

void ResultView::printTo(QPagedPaintDevice& printer) {
    // A copy is laid out afresh on the printer's page with a 2 cm margin. Giving it a page size
    // of its own makes Qt print it as it stands, without the page numbers it adds to a document
    // it paginates itself.
    const std::unique_ptr<QTextDocument> copy(document()->clone());
    breakLongParagraphs(*copy);
    copy->documentLayout()->setPaintDevice(&printer);
    constexpr int kMarginPixels = 76;  // 2 cm at 96 dpi; the layout scales it to the printer
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    frame.setMargin(kMarginPixels);
    copy->rootFrame()->setFrameFormat(frame);
    copy->setPageSize(QSizeF(printer.width(), printer.height()));
    copy->print(&printer);
}

}  // namespace olvar
