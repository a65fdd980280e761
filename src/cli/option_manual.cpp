// SPDX-License-Identifier: MIT
#include "cli/option_manual.h"

#include "cli/option_table.h"

namespace olvar::cli {

namespace {

// The text as troff sets it: backslashes and hyphens escaped, and no line that troff would read
// as a request.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
    return out;
}

}  // namespace

std::string manualOptions() {
    std::string out;
    for (const OptionSpec& option : optionTable()) {
        out += ".TP\n";
        if (option.takesValue())
            out += ".BI " + escaped(option.name) + " \" " + escaped(option.value) + "\"\n";
        else
            out += ".B " + escaped(option.name) + '\n';
        std::string text;
        if (!option.everyCommand()) text = option.appliesTo() + ": ";
        text += option.help;
        out += escaped(text) + '\n';
    }
    return out;
}

}  // namespace olvar::cli
