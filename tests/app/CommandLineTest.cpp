#include <gtest/gtest.h>

#include <sstream>

#include "CommandLine.h"

namespace {

struct ArgumentCase {
    const char* name;
    std::vector<std::string> arguments;
    std::optional<int> exitCode;
    const char* out;  // the start of standard output
    const char* err;  // the start of standard error
};

void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.name; }

class Arguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(Arguments, AreAnsweredOrRefusedBeforeTheProgramStarts)
{
    const ArgumentCase& c = GetParam();
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(AnswerArguments(c.arguments, "1.6", out, err), c.exitCode);
    EXPECT_TRUE(out.str().starts_with(c.out)) << out.str();
    EXPECT_TRUE(err.str().starts_with(c.err)) << err.str();
    // A refusal shows how the program is called.
    if (c.exitCode == 2) {
        EXPECT_NE(err.str().find("Usage: varnadel [--help | --version]\n"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Arguments,
    ::testing::Values(ArgumentCase{"None", {}, std::nullopt, "", ""},
                      ArgumentCase{"Help", {"--help"}, 0, "Usage: varnadel [--help | --version]\n", ""},
                      ArgumentCase{"Version", {"--version"}, 0, "varnadel 1.6\n", ""},
                      ArgumentCase{"AFile", {"project.auf"}, 2, "", "varnadel: unexpected argument: 'project.auf'\n"},
                      ArgumentCase{"QtsOwn", {"-platform", "xcb"}, 2, "", "varnadel: unexpected argument: '-platform' 'xcb'\n"},
                      ArgumentCase{"HelpWithMore", {"--help", "--version"}, 2, "", "varnadel: unexpected argument:"},
                      ArgumentCase{"ShortHelp", {"-h"}, 2, "", "varnadel: unexpected argument: '-h'\n"},
                      ArgumentCase{"Empty", {""}, 2, "", "varnadel: unexpected argument: ''\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
