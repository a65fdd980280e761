// SPDX-License-Identifier: MIT
// olvar-encounters-cli: the window's generators, dice and chart checks on the command line.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "cli/campaign_command.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/help_text.h"
#include "cli/interchange_commands.h"
#include "cli/journey_command.h"
#include "cli/log_commands.h"
#include "cli/output_status.h"
#include "cli/pdf_helper.h"

namespace {

// Runs the command line program: main parses the arguments, and this function answers version and
// help or passes the options to the chosen command, whose exit code it gives back. Version is
// looked at before help, and both before the command. While a command runs, std::cout writes
// through a DescriptorOutput that main puts in place, so that main can tell afterwards whether all
// output arrived. The original buffer has to be back in std::cout before main returns.
int runCommand(const olvar::cli::CliOptions& options) {
    using namespace olvar::cli;
    if (options.version) {
        std::cout << versionText();
        return kExitOk;
    }
    if (options.help) {
        std::cout << helpText(options.command);
        return kExitOk;
    }
    switch (options.command) {
        case Command::Generate:
            return runGenerate(options, std::cout, std::cerr);
        case Command::Roll:
            return runRoll(options, std::cout, std::cerr);
        case Command::Dice:
            return runDice(options, std::cout, std::cerr);
        case Command::Check:
            return runCheck(options, std::cout, std::cerr);
        case Command::Render:
            if (options.render.pdf.empty())
                return runRenderText(options, std::cout, std::cerr);
            else {
                // Refused documents are told here, without starting the PDF printer.
                std::string rtf;
                if (!readRtfDocument(options.files.front(), rtf, std::cerr)) return kExitFailed;
                // Buffered output has to leave first, since a process replaced by exec loses what
                // it had not flushed. Coming back from the helper call at all counts as a failure.
                std::cout.flush();
                execPdfHelper(options.files.front(), options.render.pdf, options.render.paper,
                              std::cerr);
                return kExitFailed;
            }
        case Command::Log:
            return runLog(options, std::cout, std::cerr);
        case Command::Journey:
            return runJourney(options, std::cout, std::cerr);
        case Command::Campaign:
            return runCampaign(options, std::cout, std::cerr);
        case Command::Import:
            return runImport(options, std::cout, std::cerr);
        case Command::Export:
            return runExport(options, std::cout, std::cerr);
        case Command::None:
            break;
    }
    return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace olvar::cli;
    // Past a file-size limit a write fails (EFBIG) and is told, rather than ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    DescriptorOutput output(STDOUT_FILENO);
    // The old buffer is kept because std::cout outlives output: each return below puts it back, or
    // the stream would be left pointing at a destroyed object.
    std::streambuf* const standard = std::cout.rdbuf(&output);
    int code = kExitUsage;
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        const ParseOutcome parsed = parseArguments(arguments);
        if (!parsed.error.empty()) {
            std::cerr << "olvar-encounters-cli: " << parsed.error << '\n' << usageHint() << '\n';
            std::cout.rdbuf(standard);
            return kExitUsage;
        }
        code = runCommand(parsed.options);
    } catch (const std::bad_alloc&) {
        std::cout.rdbuf(standard);
        // A fixed text through fputs needs no string to be built when memory has run out.
        std::fputs("olvar-encounters-cli: out of memory\n", stderr);
        return kExitFailed;
    }
    // outputComplete stands first so that it is called whatever the code is. Lost output turns a
    // success into a failure, but an exit code that already tells of a problem is kept.
    if (!outputComplete(output, std::cerr) && code == kExitOk) code = kExitFailed;
    std::cout.rdbuf(standard);
    return code;
}
