#include "app/ScreenLoop.hpp"

#include <gtest/gtest.h>

TEST(ScreenChoice, ValuesThatNameNoScreenGiveANewMenuAndAreReset)
{
    for (int value : {0, 3, 5, 127, -1, -128})
    {
        auto choice = static_cast<std::int8_t>(value);
        EXPECT_EQ(ChooseScreen(choice), ScreenKind::Menu) << value;
        EXPECT_EQ(choice, 0) << value;
    }
}

TEST(ScreenChoice, OneAndTwoGiveMatchesAndStay)
{
    std::int8_t choice = 1;
    EXPECT_EQ(ChooseScreen(choice), ScreenKind::OnePlayerMatch);
    EXPECT_EQ(choice, 1);
    choice = 2;
    EXPECT_EQ(ChooseScreen(choice), ScreenKind::TwoPlayerMatch);
    EXPECT_EQ(choice, 2);
}
