// SPDX-License-Identifier: MIT
#include "charts/file_name_part.h"

#include <gtest/gtest.h>

#include <string>

namespace olvar {
namespace {

// Checks how a path is reduced to the bare file name, by one table of paths and expected names.
// The test reads only the path and the result; the label names the test, because a path holds
// characters that GoogleTest does not allow there.
struct NameCase {
    std::string label;
    std::string fname;
    std::string expected;
};

class FileNamePart : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNamePart, GivesTheNameWithoutFolderAndExtension) {
    EXPECT_EQ(parseFilenamePart(GetParam().fname), GetParam().expected);
}

// Both separators count on every platform, and the last of either kind ends the folder. The
// extension is looked for only after it: in C:\my.dir\chart the dot belongs to the folder, so
// chart stays whole. A name that begins with its only dot, such as .hidden, leaves nothing.
INSTANTIATE_TEST_SUITE_P(
    Paths, FileNamePart,
    ::testing::Values(NameCase{"WindowsPath", R"(C:\charts\Dark Forest.oen)", "Dark Forest"},
                      NameCase{"UnixPath", "/home/ref/charts/Dark Forest.oen", "Dark Forest"},
                      NameCase{"OnlyTheLastDotStartsTheExtension", "archive.tar.oen",
                               "archive.tar"},
                      NameCase{"BareName", "Forest", "Forest"},
                      NameCase{"DotInFolderNameOnly", R"(C:\my.dir\chart)", "chart"},
                      NameCase{"DotInUnixFolderNameOnly", "/home/my.dir/chart", "chart"},
                      NameCase{"MixedSeparators", R"(C:\charts/sub\Swamp.oen)", "Swamp"},
                      NameCase{"DotsInFolderAndName", R"(C:\v1.2\Hills.old.oen)", "Hills.old"},
                      NameCase{"LeadingDotIsTheWholeExtension", ".hidden", ""},
                      NameCase{"LeadingDotAfterFolder", "/home/ref/.oen", ""},
                      NameCase{"TrailingDot", "a/b.", "b"},
                      NameCase{"TrailingBackslash", R"(C:\charts\)", ""},
                      NameCase{"TrailingSlash", "/home/ref/charts/", ""}, NameCase{"Empty", "", ""},
                      NameCase{"NonAsciiName", "/charts/Forêt sombre.oen", "Forêt sombre"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.label; });

}  // namespace
}  // namespace olvar
