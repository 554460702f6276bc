#include <gtest/gtest.h>

#include "Platform.h"

namespace {

struct Prefixed {
    const char* name;
    const char* fileName;
    const char* stored;
};

void PrintTo(const Prefixed& c, std::ostream* os) { *os << c.name; }

class DrivePrefix : public ::testing::TestWithParam<Prefixed> {};

TEST_P(DrivePrefix, FirstTwoCharactersAreDropped)
{
    EXPECT_EQ(platform::WithoutDrivePrefix(GetParam().fileName), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Table, DrivePrefix,
                         ::testing::Values(Prefixed{"DriveLetter", "E:\\Tools\\run.exe", "\\Tools\\run.exe"},
                                           Prefixed{"NetworkName", "\\\\server\\cd\\run.exe", "server\\cd\\run.exe"},
                                           Prefixed{"TooShort", "E:", ""},
                                           Prefixed{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
