// SPDX-License-Identifier: MIT
#include "view/print_document.h"

#include <utility>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPagedPaintDevice>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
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

}  // namespace

QFont resultDocumentFont() {
    QFont font(defaultFamilyFor(QFont::SansSerif));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(12);  // the format's default size, 24 half-points
    return font;
}

void printRtfDocument(QPagedPaintDevice& printer, std::string_view rtf) {
    // Laid out on the printer's page with a 2 cm margin. Giving the document a page size of its
    // own makes Qt print it as it stands, without the page numbers it adds to a document it
    // paginates itself.
    QTextDocument document;
    document.setDefaultFont(resultDocumentFont());
    setDocumentFromRtf(document, rtf);
    breakLongParagraphs(document);
    document.documentLayout()->setPaintDevice(&printer);
    constexpr int kMarginPixels = 76;  // 2 cm at 96 dpi; the layout scales it to the printer
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setMargin(kMarginPixels);
    document.rootFrame()->setFrameFormat(frame);
    document.setPageSize(QSizeF(printer.width(), printer.height()));
    document.print(&printer);
}

}  // namespace olvar
