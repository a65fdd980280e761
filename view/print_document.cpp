#include "view/print_document.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>

#include "view/document_builder.h"
#include "view/font_fallback.h"

namespace olvar {

QFont resultDocumentFont() {
    QFont font(defaultFamilyFor(QFont::SansSerif));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(12);  // the format's default size, 24 half-points
    return font;
}

void printRtfDocument(QPrinter& printer, std::string_view rtf) {
    // Laid out on the printer's page with a 2 cm margin. Giving the document a page size of its
    // own makes Qt print it as it stands, without the page numbers it adds to a document it
    // paginates itself.
    QTextDocument document;
    document.setDefaultFont(resultDocumentFont());
    setDocumentFromRtf(document, rtf);
    document.documentLayout()->setPaintDevice(&printer);
    constexpr int kMarginPixels = 76;  // 2 cm at 96 dpi; the layout scales it to the printer
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setMargin(kMarginPixels);
    document.rootFrame()->setFrameFormat(frame);
    document.setPageSize(QSizeF(printer.width(), printer.height()));
    document.print(&printer);
}

}  // namespace olvar
