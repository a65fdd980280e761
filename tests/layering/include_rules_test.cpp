// SPDX-License-Identifier: MIT
// The window, the program and the command line drive the session: they reach the generators and
// the dice through it and include neither directly. The build cannot refuse these includes, since
// the session's own headers need the generators' and the dice's, so the sources are read here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every line of the C++ sources under the folder that includes a header of the module, as
// "file:line: text".
std::vector<std::string> includesOf(const fs::path& folder, const std::string& module) {
    const std::regex include("^\\s*#\\s*include\\s*[\"<]" + module + "/");
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number)
            if (std::regex_search(line, include))
                found.push_back(entry.path().string() + ":" + std::to_string(number) + ": " + line);
    }
    return found;
}

struct Rule {
    const char* folder;
    const char* module;
};

class DrivesTheSession : public ::testing::TestWithParam<Rule> {};

TEST_P(DrivesTheSession, IncludesNoHeaderOfTheModule) {
    const fs::path folder = fs::path(OLVAR_SOURCE_DIR) / GetParam().folder;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    const std::vector<std::string> found = includesOf(folder, GetParam().module);
    EXPECT_TRUE(found.empty()) << "include " << GetParam().module
                               << " headers through the session instead:\n"
                               << ::testing::PrintToString(found);
}

INSTANTIATE_TEST_SUITE_P(Table, DrivesTheSession,
                         ::testing::Values(Rule{"src/cli", "generators"}, Rule{"src/cli", "dice"},
                                           Rule{"src/gui/window", "generators"},
                                           Rule{"src/gui/window", "dice"},
                                           Rule{"src/app", "generators"}, Rule{"src/app", "dice"}),
                         [](const auto& info) {
                             std::string name =
                                 std::string(info.param.folder) + "_" + info.param.module;
                             for (char& c : name)
                                 if (c == '/') c = '_';
                             return name;
                         });

// The reading itself: an include is found however it is spaced and in a folder below, and a
// header of another module or a mention in a comment is not taken for one.
TEST(IncludeReading, FindsTheIncludesOfTheModuleAlone) {
    const fs::path folder = fs::path(::testing::TempDir()) / "include_rules_fixture";
    fs::remove_all(folder);
    fs::create_directories(folder / "panel");
    std::ofstream(folder / "a.cpp") << "#include \"session/session.h\"\n"
                                       "// not #include \"dice/dice_bar.h\"\n"
                                       "#include \"dicey/roll.h\"\n";
    std::ofstream(folder / "panel" / "b.h") << "#pragma once\n  #  include \"dice/dice_bar.h\"\n";
    std::ofstream(folder / "notes.txt") << "#include \"dice/dice_bar.h\"\n";
    const std::vector<std::string> found = includesOf(folder, "dice");
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
    EXPECT_NE(found.front().find("b.h:2:"), std::string::npos) << found.front();
    EXPECT_TRUE(includesOf(folder, "generators").empty());
    fs::remove_all(folder);
}

}  // namespace
