// SPDX-License-Identifier: MIT
#include "view/print_document.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextFrameFormat>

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

// Qt lays a document out in fixed-point units of the device, 26.6 bits: past 2^25 units of
// height (about 2,390 A4 pages at 1200 dpi) positions wrap around and the whole document prints
// as one blank page. A document longer than this many characters (some 270 pages of text) is laid
// out and printed in parts of at most this many, each part beginning on a new page; on a device
// of finer resolution than kPartResolution the parts are smaller in proportion.
constexpr int kMaxPrintedPart = 1'000'000;
constexpr int kPartResolution = 1200;

// Laid out on the printer's page with a 2 cm margin. Giving the document a page size of its own
// makes Qt print it as it stands, without the page numbers it adds to a document it paginates
// itself.
void layOutForPages(QTextDocument& document, QPagedPaintDevice& printer) {
    document.documentLayout()->setPaintDevice(&printer);
    constexpr int kMarginPixels = 76;  // 2 cm at 96 dpi; the layout scales it to the printer
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setMargin(kMarginPixels);
    document.rootFrame()->setFrameFormat(frame);
    document.setPageSize(QSizeF(printer.width(), printer.height()));
}

// Each page of a laid-out document, as QTextDocument::print draws one.
void printPages(QTextDocument& document, QPagedPaintDevice& printer, QPainter& painter,
                bool& firstPage) {
    const QSizeF page = document.pageSize();
    for (int index = 0; index < document.pageCount(); ++index) {
        if (!firstPage) printer.newPage();
        firstPage = false;
        painter.save();
        const QRectF view(0, index * page.height(), page.width(), page.height());
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
}

}  // namespace

QFont resultDocumentFont() {
    QFont font(defaultFamilyFor(QFont::SansSerif));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(12);  // the format's default size, 24 half-points
    return font;
}

void printRtfDocument(QPagedPaintDevice& printer, std::string_view rtf) {
    QTextDocument document;
    document.setDefaultFont(resultDocumentFont());
    setDocumentFromRtf(document, rtf);
    breakLongParagraphs(document);
    // The part's share of the layout's reach is the same at every resolution.
    const int partLimit =
        static_cast<int>(static_cast<long long>(kMaxPrintedPart) * kPartResolution /
                         std::max(kPartResolution, printer.logicalDpiY()));
    if (document.characterCount() <= partLimit) {
        layOutForPages(document, printer);
        document.print(&printer);
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) return;  // the printer's state tells the failure
    bool firstPage = true;
    for (QTextBlock block = document.begin(); block.isValid();) {
        const int start = block.position();
        int end = start;
        while (block.isValid() && (end == start || end - start + block.length() <= partLimit)) {
            end = block.position() + block.length();
            block = block.next();
        }
        QTextCursor range(&document);
        range.setPosition(start);
        range.setPosition(std::min(end, document.characterCount()) - 1, QTextCursor::KeepAnchor);
        QTextDocument part;
        part.setDefaultFont(resultDocumentFont());
        QTextCursor(&part).insertFragment(range.selection());
        layOutForPages(part, printer);
        printPages(part, printer, painter, firstPage);
    }
    painter.end();
}

}  // namespace olvar
