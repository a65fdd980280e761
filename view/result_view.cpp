#include "view/result_view.h"

#include <QPrinter>

#include "common/twips.h"
#include "rtf/plain_text.h"

namespace olvar {

// Placeholder until the reader lands: shows the plain text.
ResultView::ResultView(QWidget* parent) : QTextEdit(parent) { setReadOnly(true); }

void ResultView::setRtf(const std::string& rtf) {
    rtf_ = rtf;
    setPlainText(QString::fromStdString(rtfToPlainText(rtf)));
}

std::string ResultView::plainText() const { return rtfToPlainText(rtf_); }

int ResultView::selectionLength() const {
    return static_cast<int>(textCursor().selectedText().size());
}

void ResultView::setRightMarginTwips(int twips) {
    rightMarginTwips_ = twips;
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(twipsToPixels(twips));
}

void ResultView::printTo(QPrinter& printer) { print(&printer); }

}  // namespace olvar
