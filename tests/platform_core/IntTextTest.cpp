// Integer conversion accepts exactly the forms the map files and the game rely on.
#include "platform_core/IntText.h"
#include "platform_core/Exception.h"

#include <gtest/gtest.h>

using namespace bf;

// Runs StrToInt over two tables: texts that must give a value, and texts that must throw
// EConvertError with an exact message. Each entry becomes a test of its own, so one failure does
// not hide the others. A last test covers the message for bytes above 0x7F.
struct Accepted {
    const char* text;
    std::int32_t value;
};

// Names the case in test names, the same from run to run.
void PrintTo(const Accepted& c, std::ostream* os) {
    *os << testing::PrintToString(c.text);
}

class StrToIntAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(StrToIntAccepts, GivesTheValue) {
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value) << GetParam().text;
}

// Leading spaces are allowed, and a sign may stand before a hex prefix: "-$10" is -16. Both ends
// of the 32-bit range must pass.
INSTANTIATE_TEST_SUITE_P(
    Forms, StrToIntAccepts,
    ::testing::Values(Accepted{"0", 0}, Accepted{"49", 49}, Accepted{"-7", -7}, Accepted{"+12", 12},
                      Accepted{"   42", 42}, Accepted{"  -3", -3}, Accepted{"007", 7},
                      Accepted{"$1F", 31}, Accepted{"0x1f", 31}, Accepted{"0X10", 16},
                      Accepted{"-$10", -16}, Accepted{"2147483647", 2147483647},
                      Accepted{"-2147483648", INT32_MIN}, Accepted{"$7FFFFFFF", 2147483647}));

class StrToIntRejects : public ::testing::TestWithParam<const char*> {};

TEST_P(StrToIntRejects, WithTheGamesMessage) {
    const char* text = GetParam();
    try {
        StrToInt(text);
        // Reached only when nothing was thrown.
        FAIL() << "accepted " << text;
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
}

// Spaces are refused at the end though accepted in front, and a tab is refused even there.
// "$80000000" is 2147483648, one above the maximum, and must not wrap to a negative number.
INSTANTIATE_TEST_SUITE_P(Forms, StrToIntRejects,
                         ::testing::Values("", " ", "-", "+", "$", "0x", "12 ", "1,2", "1.5", "\t5",
                                           "5\n", "--5", "+-5", "abc", "12a", "2147483648",
                                           "-2147483649", "99999999999", "$80000000"));

TEST(StrToInt, MessageShowsWindows1251TextAsCyrillic) {
    try {
        // In Windows-1251 these two bytes are the letters of the expected message.
        StrToInt("\xc4\xe0");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'Да' is not a valid integer value"));
    }
}
