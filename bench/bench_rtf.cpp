// SPDX-License-Identifier: MIT
// Reading RTF into the view's document, against Qt's own HTML reader on the same content.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextDocument>
#include <string>

#include "generators/result_limit.h"
#include "output/result_document.h"
#include "rtf/plain_text.h"
#include "view/document_builder.h"
#include "view/result_view.h"

namespace {

std::string encounterLine(int i) {
    const int minute = (i * 37) % 1440;
    std::string hh = "0" + std::to_string(minute / 60);
    std::string mm = "0" + std::to_string(minute % 60);
    return "\\b " + hh.substr(hh.size() - 2) + ":" + mm.substr(mm.size() - 2) +
           " \\plain\\f2\\fs17 - Wolves of the caf\\'e9 r\\u233?gion (size " + std::to_string(i) +
           ") \\ul seen\\plain\\f2\\fs17  at dusk\\par ";
}

// Must produce the same visible text and styling as encounterLine. Change the two together, or the
// comparison of the readers no longer holds.
std::string htmlLine(int i) {
    const int minute = (i * 37) % 1440;
    std::string hh = "0" + std::to_string(minute / 60);
    std::string mm = "0" + std::to_string(minute % 60);
    return "<p style=\"margin:0\"><span style=\"font-family:'MS Sans Serif'; font-size:8.5pt; "
           "font-weight:bold\">" +
           hh.substr(hh.size() - 2) + ":" + mm.substr(mm.size() - 2) +
           " </span><span style=\"font-family:'MS Sans Serif'; font-size:8.5pt\">- Wolves of the "
           "caf&eacute; r&eacute;gion (size " +
           std::to_string(i) +
           ") </span><span style=\"font-family:'MS Sans Serif'; font-size:8.5pt; "
           "text-decoration:underline\">seen</span><span style=\"font-family:'MS Sans Serif'; "
           "font-size:8.5pt\"> at dusk</span></p>";
}

// About 1 MB of result document, and the same lines as HTML.
struct BigDocument {
    std::string rtf;
    QString html;
    int lines = 0;
};

const BigDocument& bigDocument() {
    static const BigDocument doc = [] {
        BigDocument d;
        std::string body;
        std::string html = "<html><body>";
        // The size is measured on the RTF body alone. The HTML grows line by line beside it and
        // ends up longer, because it spells out the font in every span.
        while (body.size() < 1024 * 1024) {
            body += encounterLine(d.lines);
            html += htmlLine(d.lines);
            ++d.lines;
        }
        html += "</body></html>";
        d.rtf = olvar::resultDocument(body);
        d.html = QString::fromStdString(html);
        return d;
    }();
    return doc;
}

void BM_ViewSetEncounterResult(benchmark::State& state) {
    std::string body;
    // The body of 25 lines is built before the loop, so only setting it in the view is timed.
    for (int i = 0; i < 25; ++i) body += encounterLine(i);
    const std::string rtf = olvar::resultDocument(body);
    olvar::ResultView view;
    for (auto _ : state) {
        view.setRtf(rtf);
        benchmark::DoNotOptimize(view.document()->characterCount());
    }
}
BENCHMARK(BM_ViewSetEncounterResult)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

// The largest result the window takes (generators/result_limit.h): one entry whose text fills
// the limit, laid out whole in a view of the window's size.
void BM_ViewSetLargestResult(benchmark::State& state) {
    // Filling stops at the first length not below the limit less 64. The phrase is 19 bytes long,
    // so the text ends at most 46 bytes under the limit, and the 31 bytes of markup around it
    // below still fit.
    std::string text;
    while (text.size() < olvar::kMaxResultBytes - 64) text += "wolves and bandits ";
    const std::string rtf =
        olvar::resultDocument("\\b 00:05 \\plain\\f2\\fs17 - " + text + "\\par ");
    olvar::ResultView view;
    view.resize(420, 300);
    // The view is shown so that the text is laid out for a real width and painted.
    view.show();
    for (auto _ : state) {
        view.setRtf(rtf);
        // Asking for the size makes Qt finish the layout of the whole text, not just the part in
        // sight.
        benchmark::DoNotOptimize(view.document()->documentLayout()->documentSize());
        // Lets the pending repaint happen inside the iteration, so it counts towards the time.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ViewSetLargestResult)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_RtfToDocument1MB(benchmark::State& state) {
    const auto& doc = bigDocument();
    QTextDocument document;
    for (auto _ : state) {
        olvar::setDocumentFromRtf(document, doc.rtf);
        benchmark::DoNotOptimize(document.characterCount());
    }
    // Turns the time into bytes per second, counted on the whole RTF document with its header.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.rtf.size()));
    state.counters["lines"] = doc.lines;
}
BENCHMARK(BM_RtfToDocument1MB)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// Reads the same RTF as BM_RtfToDocument1MB but builds no QTextDocument, so the gap between the
// two shows what the building costs.
void BM_RtfToPlainText1MB(benchmark::State& state) {
    const auto& doc = bigDocument();
    for (auto _ : state) benchmark::DoNotOptimize(olvar::rtfToPlainText(doc.rtf));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.rtf.size()));
}
BENCHMARK(BM_RtfToPlainText1MB)->Unit(benchmark::kMillisecond)->MinTime(0.2);

void BM_SetHtmlSameContent(benchmark::State& state) {
    const auto& doc = bigDocument();
    QTextDocument document;
    for (auto _ : state) {
        document.setHtml(doc.html);
        benchmark::DoNotOptimize(document.characterCount());
    }
    // Only the line count is reported, since bytes per second would mislead: the HTML takes more
    // bytes for the same content.
    state.counters["lines"] = doc.lines;
}
BENCHMARK(BM_SetHtmlSameContent)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform plugin when the QApplication is made, so this must come first. It
    // lets the benchmarks run without a display, while a platform already named in the environment
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // QApplication and Initialize have each taken out the arguments they know, so whatever is left
    // is a mistake and ends the run before anything is timed.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
