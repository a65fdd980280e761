// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>

#include "common/twips.h"
#include "output/result_document.h"
#include "view/result_view.h"

namespace olvar {
namespace {

// Drives a real result view through setting, reading, selecting, wrapping, printing and drawing
// RTF documents. The view is looked at from several sides: the RTF string it hands back, the text
// document it lays out, the clipboard, a PDF it prints and the pixels it draws. Wrapping is
// measured in laid-out lines, so those tests ask for the document size before reading any line.
// The print test needs pdftotext and is skipped without it.
const std::string kWolves = resultDocument(
    "\\b 00:05 \\plain\\f2\\fs17 - Wolves (size 12)\\par \\b 03:40 \\plain\\f2\\fs17 - Bandits "
    "(size 5)\\par ");

// Delivers the key straight to the widget, so it needs no focus, and sendEvent returns after the
// widget has handled it: callers can check the effect on the next line. No key release follows.
void press(QWidget& widget, int key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&widget, &event);
}

// The second document leaves its braces open, so this passes only if the view returns the string
// it was given rather than RTF written anew from what it parsed.
TEST(ResultView, GivesBackExactlyTheRtfSet) {
    ResultView view;
    view.setRtf(kWolves);
    EXPECT_EQ(view.rtf(), kWolves);
    EXPECT_TRUE(view.rtf().starts_with(rtfHeader()));
    EXPECT_TRUE(view.rtf().ends_with(rtfFooter()));
    const std::string odd = "{\\rtf1 unbalanced {\\b";
    view.setRtf(odd);
    EXPECT_EQ(view.rtf(), odd);
}

// The last \par leaves no empty line at the end: two paragraphs give one line break between them
// in both forms of the text.
TEST(ResultView, ShowsTheDocumentAtOnce) {
    ResultView view;
    view.setRtf(kWolves);
    EXPECT_EQ(view.toPlainText(),
              QStringLiteral("00:05 - Wolves (size 12)\n03:40 - Bandits (size 5)"));
    EXPECT_EQ(view.plainText(), "00:05 - Wolves (size 12)\n03:40 - Bandits (size 5)");
}

// The sentence for an empty result is shown like any other text, yet hasResult must not count it
// as a result.
TEST(ResultView, PlainTextOfTheEmptyResult) {
    ResultView view;
    view.setRtf(resultDocument(kNoEncountersGenerated));
    EXPECT_EQ(view.plainText(), kNoEncountersGenerated);
    EXPECT_FALSE(hasResult(view.plainText()));
}

TEST(ResultView, ReadOnlyButSelectable) {
    ResultView view;
    view.setRtf(kWolves);
    EXPECT_TRUE(view.isReadOnly());
    EXPECT_EQ(view.selectionLength(), 0);
    // Both the RTF and the shown text are checked, because an edit to the text document alone need
    // not reach the stored string. The sample has no x of its own, so a count of 0 proves the key
    // did nothing.
    press(view, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    EXPECT_EQ(view.rtf(), kWolves);
    EXPECT_EQ(view.toPlainText().count(u'x'), 0);

    press(view, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(view.selectionLength(), 24);  // the first line, selected by keyboard
    // Cleared first, so that text left from an earlier copy cannot satisfy the check after Ctrl+C.
    QApplication::clipboard()->clear();
    press(view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("00:05 - Wolves (size 12)"));

    view.setRtf(kWolves);
    EXPECT_EQ(view.selectionLength(), 0);  // setting a document clears the selection
}

// The view is 800 pixels wide, while 3000 twips are a little over 2 inches, so in the first half
// the margin decides the wrap and not the window.
TEST(ResultView, WrapsAtTheRightMargin) {
    std::string body;
    for (int i = 0; i < 40; ++i) body += "word" + std::to_string(i) + " ";
    ResultView view;
    view.resize(800, 400);
    view.setRtf(resultDocument(body));
    view.setRightMarginTwips(3000);
    EXPECT_EQ(view.rightMarginTwips(), 3000);
    view.document()->documentLayout()->documentSize();  // lays the document out
    const QTextLayout* layout = view.document()->firstBlock().layout();
    ASSERT_GT(layout->lineCount(), 2);
    for (int i = 0; i < layout->lineCount(); ++i)
        EXPECT_LE(layout->lineAt(i).naturalTextWidth(), twipsToPixels(3000));

    // A margin beyond the visible width wraps at the visible width: no sideways scrolling.
    view.show();
    view.setRightMarginTwips(99999);
    EXPECT_EQ(view.rightMarginTwips(), 99999);
    // Showing the view posts events that can still change its size; they are handled before the
    // lines are measured against the viewport.
    QApplication::processEvents();
    view.document()->documentLayout()->documentSize();
    const QTextLayout* wide = view.document()->firstBlock().layout();
    // Without a second line the width check below could pass on text that never needed to wrap.
    ASSERT_GT(wide->lineCount(), 1);
    for (int i = 0; i < wide->lineCount(); ++i)
        EXPECT_LE(wide->lineAt(i).naturalTextWidth(), view.viewport()->width());
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
}

// The "-" argument makes pdftotext write to standard output. After 30 seconds without an end the
// result is empty, which fails the caller's checks for the printed words.
QString pdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(ResultView, PrintsTheWholeDocumentWrappedToThePage) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    std::string body;
    for (int i = 0; i < 30; ++i) body += "longline" + std::to_string(i) + " ";
    body += "\\par \\b 00:05 \\plain\\f2\\fs17 - Wolves (size 12)\\par ";
    ResultView view;
    view.setRtf(resultDocument(body));
    // Far wider than a page, so lines broken in the PDF can only come from the page's own width.
    view.setRightMarginTwips(99999);
    press(view, Qt::Key_End, Qt::ShiftModifier);  // a selection must not narrow the print
    ASSERT_GT(view.selectionLength(), 0);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("result.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    view.printTo(printer);

    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("longline0"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("longline29")));
    EXPECT_TRUE(text.contains(QStringLiteral("00:05 - Wolves (size 12)")));
    // 30 words at 8.5 points do not fit on one line of a page: the printed text wrapped.
    const auto lines = text.split(u'\n', Qt::SkipEmptyParts);
    // Counts printed lines, not words: 30 words on one line would count once and fail the check
    // for two.
    int longLines = 0;
    for (const QString& line : lines)
        if (line.contains(QStringLiteral("longline"))) ++longLines;
    EXPECT_GE(longLines, 2);
    // No page number is added under the text.
    for (const QString& line : lines) EXPECT_NE(line.trimmed(), QStringLiteral("1"));
    // The view keeps its document and its wrap width.
    EXPECT_EQ(view.rtf(), resultDocument(body));
    EXPECT_EQ(view.rightMarginTwips(), 99999);
}

// Whether any pixel of the view's text area is darker than the white page.
bool drawsText(ResultView& view) {
    QApplication::processEvents();
    // Grabs the viewport and not the whole view, so that frame and scroll bars cannot pass for
    // text.
    const QImage image = view.viewport()->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) return true;
        }
    }
    return false;
}

// Each later document is set while the view is already visible, so it must cause a repaint by
// itself. The first check is an assertion because the others mean little if nothing was ever
// drawn.
TEST(ResultView, DrawsEveryDocumentSetAfterTheFirst) {
    ResultView view;
    view.resize(300, 100);
    view.setRightMarginTwips(4000);
    view.setRtf(resultDocument("First result"));
    view.show();
    ASSERT_TRUE(drawsText(view));
    view.setRtf(resultDocument("\\b 00:05 \\plain\\f2\\fs17 - Wolves\\par "));
    EXPECT_TRUE(drawsText(view));
    view.setRtf(resultDocument("Third"));
    EXPECT_TRUE(drawsText(view));
}

}  // namespace
}  // namespace olvar
