/*
 * Checks how a stored number becomes a screen: ChooseScreen takes the number by reference, returns
 * the kind to build, and sets the number to 0 when it names no screen.
 */
#include "app/ScreenLoop.hpp"

#include <gtest/gtest.h>

TEST(ScreenChoice, NamedScreensAreBuiltAndTheChoiceKept)
{
    const std::pair<int, ScreenKind> cases[] = {{0, ScreenKind::Menu},
                                                {1, ScreenKind::OnePlayerMatch},
                                                {2, ScreenKind::TwoPlayerMatch},
                                                {4, ScreenKind::Options}};
    for (const auto& [value, kind] : cases)
    {
        auto choice = static_cast<std::int8_t>(value);
        EXPECT_EQ(ChooseScreen(choice), kind) << value;
        EXPECT_EQ(choice, value);
    }
}

TEST(ScreenChoice, ValuesThatNameNoScreenGiveANewMenuAndAreReset)
{
    // 3 lies between valid numbers, so a range check alone would let it through.
    for (int value : {3, 5, 127, -1, -128})
    {
        auto choice = static_cast<std::int8_t>(value);
        EXPECT_EQ(ChooseScreen(choice), ScreenKind::Menu) << value;
        EXPECT_EQ(choice, 0) << value;
    }
}
