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

TEST(ScreenChoice, FourGivesTheOptionsScreenAndIsKept)
{
    std::int8_t choice = 4;
    EXPECT_EQ(ChooseScreen(choice), ScreenKind::Options);
    EXPECT_EQ(choice, 4);
}
