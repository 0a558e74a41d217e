#include "menus/VolumeSetting.hpp"

#include <gtest/gtest.h>

TEST(VolumeSetting, StepsStayWithin0To100AndOnlyAChangeIsReported)
{
    struct Case
    {
        int volume, step;
        bool changed;
        int result;
    };
    // A negative result is refused, not wrapped round to a large volume.
    const Case cases[] = {
        {100, -4, true, 96}, {96, 4, true, 100}, {100, 4, false, 100}, {98, 4, false, 98},      {4, -4, true, 0},
        {0, -4, false, 0},   {2, -4, false, 2},  {0, 4, true, 4},      {100, -128, false, 100}, {0, 127, false, 0},
    };
    for (const Case& c : cases)
    {
        auto volume = static_cast<std::uint8_t>(c.volume);
        EXPECT_EQ(StepVolume(volume, static_cast<std::int8_t>(c.step)), c.changed) << c.volume << " by " << c.step;
        EXPECT_EQ(volume, c.result) << c.volume << " by " << c.step;
    }
}

TEST(VolumeSetting, BarShowsFiveFillLevels)
{
    struct Case
    {
        int volume;
        int column;
    };
    // Left and Right reach the multiples of 4; the others show where each level starts.
    const Case cases[] = {{0, 0},  {24, 0}, {25, 1}, {28, 1}, {48, 1}, {49, 1}, {50, 2},  {52, 2},
                          {72, 2}, {74, 2}, {75, 3}, {76, 3}, {96, 3}, {99, 3}, {100, 4}, {255, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(VolumeBarColumn(static_cast<std::uint8_t>(c.volume)), c.column) << c.volume;
}
