#include <gtest/gtest.h>

#include <sstream>

#include "CommandLine.h"

namespace {

struct ArgumentCase {
    const char* name;
    std::vector<std::string> arguments;
    std::optional<int> exitCode;  // nullopt: the program starts
    const char* out;              // the start of standard output
};

void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.name; }

class Arguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(Arguments, AreAnsweredBeforeTheProgramStartsOrLeftToIt)
{
    const ArgumentCase& c = GetParam();
    std::ostringstream out;
    EXPECT_EQ(AnswerArguments(c.arguments, "1.6", out), c.exitCode);
    EXPECT_TRUE(out.str().starts_with(c.out)) << out.str();
    if (!c.exitCode) {
        EXPECT_EQ(out.str(), "");
    }
}

constexpr const char* kUsage = "Usage: varnadel [--help | --version]\n";

INSTANTIATE_TEST_SUITE_P(
    Table, Arguments,
    ::testing::Values(ArgumentCase{"None", {}, std::nullopt, ""},
                      ArgumentCase{"Help", {"--help"}, 0, kUsage},
                      ArgumentCase{"ShortHelp", {"-h"}, 0, kUsage},
                      ArgumentCase{"Version", {"--version"}, 0, "varnadel 1.6\n"},
                      ArgumentCase{"HelpBeforeVersion", {"--version", "--help"}, 0, kUsage},
                      ArgumentCase{"VersionAmongQtsOwn", {"-style", "Fusion", "--version"}, 0, "varnadel 1.6\n"},
                      ArgumentCase{"QtsOwn", {"-platform", "xcb", "-reverse"}, std::nullopt, ""},
                      ArgumentCase{"ASession", {"-session", "x"}, std::nullopt, ""},
                      ArgumentCase{"AFile", {"project.auf"}, std::nullopt, ""},
                      ArgumentCase{"AnUnknownOption", {"--open"}, std::nullopt, ""},
                      ArgumentCase{"Empty", {""}, std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
