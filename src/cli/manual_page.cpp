// SPDX-License-Identifier: MIT
#include "cli/manual_page.h"

#include <algorithm>
#include <set>

#include "cli/command_table.h"
#include "cli/option_table.h"

namespace olvar::cli {

namespace {

// One character as troff sets it: backslashes and hyphens escaped.
std::string escaped(char c) {
    if (c == '\\') return "\\e";
    // A bare hyphen may be set as a typographic one; the escaped form keeps option names as they
    // are typed.
    if (c == '-') return "\\-";
    return std::string(1, c);
}

// The text as troff sets it, and no line that troff would read as a request.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) out += escaped(c);
    // The \& prints nothing but moves the dot or quote off the start of the line: ".rc" becomes
    // "\&.rc". Only the start of the text is guarded, so the text must be a single line.
    if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
    return out;
}

// A usage line in troff: what is typed as it stands in bold, the <values> in italics, brackets,
// bars and dots in roman; no word hyphenated, so that every option and value reads whole.
std::string troffUsage(std::string_view usage) {
    std::string out = usage.empty() ? "" : "\\%";
    // Roman is taken as the font in force at the start, so a usage that opens with a bracket gets
    // no font change.
    std::string_view font = "R";
    auto use = [&](std::string_view wanted) {
        if (wanted == font) return;
        out += "\\f";
        out += wanted;
        font = wanted;
    };
    bool inValue = false;
    for (const char c : usage) {
        // The angle brackets only switch the mode and are not printed. "--log <FILE>" comes out as
        // \%\fB\-\-log\fR \%\fIFILE\fR.
        if (c == '<' || c == '>') {
            inValue = c == '<';
            continue;
        }
        if (inValue)
            use("I");
        else if (std::string_view(" []|.").find(c) != std::string_view::npos)
            use("R");
        else
            use("B");
        out += escaped(c);
        if (c == ' ') out += "\\%";
    }
    // Goes back to roman so that the font does not run on into the text that follows.
    use("R");
    return out;
}

std::string troffForm(const CommandForm& form) {
    std::string text = troffUsage(form.before);
    if (!text.empty()) text += ' ';
    return text + troffUsage(form.usage);
}

}  // namespace

std::string manualOptions() {
    std::string out;
    for (const OptionSpec& option : optionTable()) {
        out += ".TP\n";
        // The quoted second argument begins with a blank, which sets the value apart from the
        // name: .BI \-\-limit " N".
        if (option.takesValue())
            out += ".BI " + escaped(option.name) + " \" " + escaped(option.value) + "\"\n";
        else
            out += ".B " + escaped(option.name) + '\n';
        std::string text;
        if (!option.everyCommand()) text = option.appliesTo() + ": ";
        text += option.help;
        // Escaped after joining, so the guard at the start of the line applies to whichever part
        // comes first.
        out += escaped(text) + '\n';
    }
    return out;
}

std::string manualSynopsis() {
    std::string out;
    for (const CommandForm& form : commandTable())
        out += ".SY olvar\\-encounters\\-cli\n" + troffForm(form) + "\n.YS\n";
    return out;
}

std::string manualCommandHeading(std::string_view entry) {
    std::string out;
    for (const CommandForm& form : commandTable()) {
        if (form.entry != entry) continue;
        // The first form opens the paragraph with .TP and later ones add their heading to it with
        // .TQ. If no form matches, out stays empty, which manualPage takes as an unknown entry.
        out += out.empty() ? ".TP\n" : ".TQ\n";
        out += troffUsage(form.usage) + '\n';
    }
    return out;
}

std::string manualPage(std::string_view pageTemplate, std::string& why) {
    constexpr std::string_view kCommand = "@COMMAND ";
    std::string page;
    bool synopsis = false;
    bool options = false;
    std::set<std::string, std::less<>> entries;
    std::size_t start = 0;
    while (start < pageTemplate.size()) {
        std::size_t end = pageTemplate.find('\n', start);
        // A last line without a newline is still handled; start then lands past the end and the
        // loop stops.
        if (end == std::string_view::npos) end = pageTemplate.size();
        const std::string_view line = pageTemplate.substr(start, end - start);
        start = end + 1;
        if (line == "@SYNOPSIS@") {
            page += manualSynopsis();
            synopsis = true;
        } else if (line == "@OPTIONS@") {
            page += manualOptions();
            options = true;
        } else if (line.starts_with(kCommand) && line.ends_with('@')) {
            // For "@COMMAND log list@", 18 characters long, this takes 18 - 9 - 1 = 8 characters
            // from position 9: "log list". The length cannot fall below zero, as the prefix ends
            // in a space and the line in @.
            const std::string_view entry =
                line.substr(kCommand.size(), line.size() - kCommand.size() - 1);
            const std::string heading = manualCommandHeading(entry);
            if (heading.empty()) {
                why = "no command heads the entry " + std::string(line);
                return {};
            }
            if (!entries.emplace(entry).second) {
                why = "the entry " + std::string(line) + " is given twice";
                return {};
            }
            page += heading;
        } else {
            page += line;
            page += '\n';
        }
    }
    if (!synopsis || !options) {
        // With both lines absent, the synopsis is the one named.
        why = std::string("there is no line ") + (synopsis ? "@OPTIONS@" : "@SYNOPSIS@");
        return {};
    }
    // The reverse of the test in the loop: there each entry needed a form, here each form needs
    // its entry, so a command added to the table without a place in the template is refused.
    for (const CommandForm& form : commandTable())
        if (!entries.contains(form.entry)) {
            why = "there is no line @COMMAND " + std::string(form.entry) + "@";
            return {};
        }
    return page;
}

}  // namespace olvar::cli
