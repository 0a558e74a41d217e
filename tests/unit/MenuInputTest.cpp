/*
 * Checks, from two tables of cases, the event reading and cursor arithmetic that the menus rest
 * on, without building a screen. ReadMenuIntent turns one window event into one MenuIntent, and
 * StepCursor turns a cursor, a step and an inclusive range into the next cursor. Nothing carries
 * over from one case to the next, so rows can be added or reordered freely.
 */
#include "menus/CursorStep.hpp"
#include "menus/MenuIntent.hpp"

#include "testsupport/display/KeyEvents.hpp"

#include <gtest/gtest.h>

// Kind and key count together: Escape quits when pressed but yields None when released or carried
// by another kind of event, while a closed window quits with Key::Unknown.
TEST(MenuIntent, ClosingAndPressesOfTheMenuKeysAskAndNothingElseDoes)
{
    using Key = sf::Keyboard::Key;
    struct Case
    {
        const char* name;
        WindowEvent event;
        MenuIntent intent;
    };
    const Case cases[] = {
        {"window closed", {WindowEvent::Kind::Closed, Key::Unknown}, MenuIntent::Quit},
        {"Escape", Press(Key::Escape), MenuIntent::Quit},
        {"Return", Press(Key::Enter), MenuIntent::Choose},
        {"Up", Press(Key::Up), MenuIntent::Up},
        {"Down", Press(Key::Down), MenuIntent::Down},
        {"Left", Press(Key::Left), MenuIntent::Left},
        {"Right", Press(Key::Right), MenuIntent::Right},
        {"Escape released", Release(Key::Escape), MenuIntent::None},
        {"Return released", Release(Key::Enter), MenuIntent::None},
        {"Down released", Release(Key::Down), MenuIntent::None},
        {"W", Press(Key::W), MenuIntent::None},
        {"Space", Press(Key::Space), MenuIntent::None},
        {"another kind with Escape", OtherEvent(Key::Escape), MenuIntent::None},
        {"another kind with Return", OtherEvent(Key::Enter), MenuIntent::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadMenuIntent(c.event), c.intent) << c.name;
}

TEST(CursorStep, MovesWithinTheItemsAndWrapsPastEitherEnd)
{
    struct Case
    {
        // Plain ints, so that a failed case prints numbers; std::int8_t would be streamed as a
        // character. The first four must still fit that type, because the call casts them.
        int cursor, step, first, last, expected;
    };
    const Case cases[] = {
        {2, DownStep, 1, 4, 3},  {3, UpStep, 1, 4, 2},
        {1, UpStep, 1, 4, 4},                           // the main menu: one player wraps up to options
        {4, DownStep, 1, 4, 1},  {1, UpStep, 0, 4, 0},  // the options: Controls up to Back
        {0, UpStep, 0, 4, 4},    {4, DownStep, 0, 4, 0},
        {0, DownStep, 0, 4, 1},  {127, DownStep, 0, 4, 0},  // counted past the byte's range, not wrapped within it
        {-128, UpStep, 0, 4, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepCursor(static_cast<std::int8_t>(c.cursor), static_cast<std::int8_t>(c.step),
                             static_cast<std::int8_t>(c.first), static_cast<std::int8_t>(c.last)),
                  c.expected)
            << c.cursor << " by " << c.step << " within " << c.first << " to " << c.last;
}
