/*
 * Drives the main menu with made-up key events and watches it through its cursor, the choice it
 * hands over and the state of its music and click. React returns true once the screen is finished,
 * which here only a pressed Return brings about. A fresh menu stands on item 1 with its music
 * playing and no click, so cases that move the cursor each build a menu of their own.
 */
#include "app/ImageTable.hpp"
#include "menus/MenuScreen.hpp"

#include "testsupport/display/KeyEvents.hpp"

#include <gtest/gtest.h>

#include <vector>

TEST(MenuScreen, CursorWalksAndWrapsWithAClickOnEveryMove)
{
    const ImageTable images;
    struct Case
    {
        std::vector<sf::Keyboard::Key> keys;
        int cursor;
        bool click;
    };
    const Case cases[] = {
        {{}, 1, false},
        {{sf::Keyboard::Key::Down}, 2, true},
        {{sf::Keyboard::Key::Up}, 4, true},  // wraps from one player to options
        {{sf::Keyboard::Key::Down, sf::Keyboard::Key::Down, sf::Keyboard::Key::Down}, 4, true},
        {{sf::Keyboard::Key::Down, sf::Keyboard::Key::Down, sf::Keyboard::Key::Down, sf::Keyboard::Key::Down}, 1, true},
        {{sf::Keyboard::Key::Left, sf::Keyboard::Key::Right, sf::Keyboard::Key::W, sf::Keyboard::Key::Space}, 1, false},
    };
    for (const Case& c : cases)
    {
        MenuScreen menu(images.data());
        // Return hands over 1 to 4, so 0 is no button's number and a choice written too early
        // would show.
        std::int8_t choice = 0;
        for (sf::Keyboard::Key key : c.keys)
            EXPECT_FALSE(menu.React(Press(key), choice));
        EXPECT_EQ(menu.GetCursor(), c.cursor) << c.keys.size() << " keys";
        // Read straight after the last key, while its click still sounds; a click that had already
        // ended would count as none.
        EXPECT_EQ(menu.GetEffectStatus() == sf::SoundSource::Status::Playing, c.click) << c.keys.size() << " keys";
        EXPECT_EQ(choice, 0);
    }
}

TEST(MenuScreen, ReleasesAndOtherEventsDoNothing)
{
    const ImageTable images;
    MenuScreen menu(images.data());
    std::int8_t choice = 0;
    for (sf::Keyboard::Key key : {sf::Keyboard::Key::Down, sf::Keyboard::Key::Enter})
    {
        EXPECT_FALSE(menu.React(OtherEvent(key), choice));
        EXPECT_FALSE(menu.React(Release(key), choice));
    }
    EXPECT_EQ(menu.GetCursor(), 1);
    EXPECT_EQ(menu.GetEffectStatus(), sf::SoundSource::Status::Stopped);
}

TEST(MenuScreen, ReturnStopsTheMusicAndHandsOverTheHighlightedButton)
{
    const ImageTable images;
    // Zero to three Downs reach items 1 to 4; a fourth would wrap back to 1.
    for (int downs = 0; downs < 4; ++downs)
    {
        MenuScreen menu(images.data());
        EXPECT_EQ(menu.GetMusicStatus(), sf::SoundSource::Status::Playing);
        std::int8_t choice = 0;
        for (int i = 0; i < downs; ++i)
            menu.React(Press(sf::Keyboard::Key::Down), choice);
        EXPECT_TRUE(menu.React(Press(sf::Keyboard::Key::Enter), choice));
        EXPECT_EQ(choice, downs + 1);
        EXPECT_EQ(menu.GetMusicStatus(), sf::SoundSource::Status::Stopped);
    }
}
