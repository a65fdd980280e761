// SPDX-License-Identifier: MIT
#include "window/tools/editor/shown_row_text.h"

#include <algorithm>
#include <vector>

#include <QStringList>

#include "charts/chart_names.h"
#include "charts/text_decoding.h"
#include "odds/shown_text.h"
#include "odds/text_markers.h"
#include "output/result_document.h"
#include "rtf/markdown_text.h"
#include "window/tools/editor/editor_text.h"

namespace olvar {

// Turns authored text into Markdown for display, the row's wording and its result tag separately.
// Both functions decode the text to its stored form and split it with textParts, so they agree on
// which parts are links.
QString shownMarkdown(const std::string& authored) {
    const std::string stored = decodeToRtfAscii(authored, TextEncoding::Utf8);
    QStringList parts;
    for (const odds::TextPart& part : odds::textParts(stored)) {
        if (part.link)
            parts << qs(odds::shownText(part.text)).toHtmlEscaped();
        else
            parts << qs(rtfToMarkdown(resultDocument(part.text)));
    }
    return parts.join(QStringLiteral(" / "));
}

QString resultTag(const editing::ChartPlace& place, const std::string& authored) {
    // Returning here for a season keeps the std::get below from throwing.
    if (std::holds_alternative<Season>(place)) return {};
    const std::string stored = decodeToRtfAscii(authored, TextEncoding::Utf8);
    const std::vector<odds::TextPart> parts = odds::textParts(stored);
    // True for an empty list too, so text without parts gets no tag, while one part that is no
    // link is enough for one.
    if (std::all_of(parts.begin(), parts.end(), [](const odds::TextPart& p) { return p.link; }))
        return {};
    const ChartSlot slot = std::get<ChartSlot>(place);
    if (slot == kMainSlot) return QStringLiteral(" *(size N)*");
    return QStringLiteral(" *\\[%1:roll\\]*").arg(qs(ChartName(slot)));
}

}  // namespace olvar
