// SPDX-License-Identifier: MIT
#include "rtf/html_text.h"

namespace olvar {

namespace {

// Renders the document in one pass, appending to a single string: the page function walks the
// paragraphs, and each run adds its tags around escaped text. Four style flags become tags; the
// font size is not carried over.
void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            // Each source character is looked at once, so the ampersand of an entity just written
            // is not escaped again.
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
}

void appendRun(std::string& out, const rtf::Run& run) {
    // A break run returns here, so its style yields no tags.
    if (run.lineBreak) {
        out += "<br>";
        return;
    }
    const rtf::RunStyle& style = run.style;
    if (style.bold) out += "<strong>";
    if (style.italic) out += "<em>";
    if (style.underline) out += "<u>";
    if (style.strike) out += "<s>";
    appendEscaped(out, run.text);
    // Tags close in the reverse of their opening order, so a bold underlined run closes the
    // underline before the bold.
    if (style.strike) out += "</s>";
    if (style.underline) out += "</u>";
    if (style.italic) out += "</em>";
    if (style.bold) out += "</strong>";
}

}  // namespace

std::string htmlText(const rtf::Document& document) {
    std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>";
    for (const rtf::Paragraph& paragraph : document.paragraphs) {
        html += "<p style=\"white-space: pre-wrap\">";
        for (const rtf::Run& run : paragraph.runs) appendRun(html, run);
        // No white space between the paragraphs: some readers keep it as text.
        html += "</p>";
    }
    html += "</body></html>";
    return html;
}

}  // namespace olvar
