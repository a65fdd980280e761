// SPDX-License-Identifier: MIT
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace olvar::testing {

// What one run of a program gave: its exit status and what it wrote to each stream.
struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The argument as one word of a POSIX shell command line.
inline std::string shellQuoted(const std::string& argument) {
    std::string out = "'";
    for (const char c : argument) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Runs the program through the shell with these arguments, no standard input, and its streams in
// dir/stdout and dir/stderr. environment is put before the program ("NAME=value ...");
// stdoutTarget, when given, takes standard output instead (a device such as /dev/full).
inline Outcome runCommand(const std::filesystem::path& dir, const std::string& program,
                          const std::vector<std::string>& arguments,
                          const std::string& environment = "", std::string stdoutTarget = "") {
    std::string command = environment + " " + shellQuoted(program);
    for (const auto& argument : arguments) command += " " + shellQuoted(argument);
    const std::filesystem::path out = dir / "stdout";
    const std::filesystem::path err = dir / "stderr";
    if (stdoutTarget.empty()) stdoutTarget = out.string();
    command +=
        " > " + shellQuoted(stdoutTarget) + " 2> " + shellQuoted(err.string()) + " < /dev/null";
    Outcome result;
    const int status = std::system(command.c_str());
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (std::filesystem::is_regular_file(out)) result.out = readFile(out);
    result.err = readFile(err);
    return result;
}

}  // namespace olvar::testing
