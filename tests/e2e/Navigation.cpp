/*
 * Drives the game to a screen by key presses and recognises the arrival by its pixels. StartOn
 * passes through GoFromMenu twice, first without keys, then with the target's. Waits are bounded
 * by GameSession::Patience, and a failure is returned for the calling test to assert on.
 */
#include "Navigation.hpp"

#include "GameSession.hpp"
#include "testsupport/fixture/FixtureAssets.hpp"
#include "testsupport/fixture/ScreenLooks.hpp"

#include <X11/keysym.h>

namespace
{
// The menu's highlight starts on one player; Up wraps it to the options button.
std::vector<unsigned long> KeysFromMenu(Place place)
{
    switch (place)
    {
    case Place::Menu:
        return {};
    case Place::Options:
        return {XK_Up, XK_Return};
    case Place::OnePlayerMatch:
        return {XK_Return};
    case Place::TwoPlayerMatch:
        return {XK_Down, XK_Return};
    }
    return {};
}
}

std::vector<ExpectedPixel> FreshLook(Place place)
{
    switch (place)
    {
    case Place::Menu:
        return ScreenLooks::MenuShowing(1);
    case Place::Options:
        return ScreenLooks::OptionsShowing({});
    // Both matches share one look, so waiting for it cannot tell which of them opened.
    case Place::OnePlayerMatch:
    case Place::TwoPlayerMatch:
        return ScreenLooks::MatchShowing();
    }
    return {};
}

std::size_t ScreensToReach(Place place)
{
    return place == Place::Menu ? 1 : 2;
}

::testing::AssertionResult GoFromMenu(GameSession& session, Place place)
{
    // Needs the highlight on button 1: from button 2, Up and Return would open a one-player match
    // instead of the options.
    session.Display().TapKeys(KeysFromMenu(place));
    return session.Window().WaitForPixels(FreshLook(place), GameSession::Patience);
}

::testing::AssertionResult MoveWithAClick(GameSession& session, unsigned long key,
                                          const std::vector<ExpectedPixel>& look)
{
    // Taken before the tap, so the key's click cannot precede the stretch searched for it.
    const std::size_t mark = session.Audio().MarkAfterOutput();
    session.Display().TapKeys({key});
    ::testing::AssertionResult shown = session.Window().WaitForPixels(look, GameSession::Patience);
    if (!shown)
        return shown;
    return session.Audio().WaitForTone(FixtureAssets::Click.frequency, mark, GameSession::Patience);
}

::testing::AssertionResult StartOn(GameSession& session, Place place)
{
    session.Start();
    ::testing::AssertionResult onMenu = GoFromMenu(session, Place::Menu);
    if (!onMenu)
        return onMenu << " (the first menu)";
    // For the menu this taps nothing and checks the same look again.
    return GoFromMenu(session, place);
}
