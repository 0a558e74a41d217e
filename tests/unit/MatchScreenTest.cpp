#include "app/ImageTable.hpp"
#include "match/BallVelocity.hpp"
#include "match/MatchScreen.hpp"

#include "testsupport/display/KeyEvents.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
constexpr int PaddleSlot = 7;
constexpr int BallSlot = 8;

// A match over paddle and ball pictures of 10 x 50 and 10 x 10, starting from the velocity of a
// fresh run, whatever earlier tests left.
class MatchScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(images[PaddleSlot].create(10, 50));
        ASSERT_TRUE(images[BallSlot].create(10, 10));
        BallVelocity::Shared() = BallVelocity{};
    }

    ImageTable images;
};
}

TEST_F(MatchScreenTest, StartsWithEverythingInPlaceAndTheBeginSoundOverTheMusic)
{
    for (std::uint8_t twoPlayer : {std::uint8_t{0}, std::uint8_t{1}})
    {
        const MatchScreen match(images.data(), twoPlayer);
        EXPECT_EQ(match.GetLeftPaddle().getPosition(), sf::Vector2f(5.f, 215.f));
        EXPECT_EQ(match.GetRightPaddle().getPosition(), sf::Vector2f(625.f, 215.f));
        EXPECT_EQ(match.GetBall().getPosition(), sf::Vector2f(320.f, 240.f));
        EXPECT_EQ(match.GetLeftPaddle().GetSpeed(), 0);
        EXPECT_EQ(match.GetRightPaddle().GetSpeed(), 0);
        EXPECT_FLOAT_EQ(match.GetRightPaddle().GetHeight(), 50.f);
        EXPECT_FLOAT_EQ(match.GetBall().GetWidth(), 10.f);
        EXPECT_EQ(match.GetMusicStatus(), sf::SoundSource::Playing);
        EXPECT_EQ(match.GetEffectStatus(), sf::SoundSource::Playing);
    }
}

TEST_F(MatchScreenTest, KeysSetThePaddlesSpeeds)
{
    using Key = sf::Keyboard;
    struct Case
    {
        std::uint8_t twoPlayer;
        std::vector<sf::Event> events;
        int left, right;
    };
    const Case cases[] = {
        {0, {Press(Key::Up)}, -2, 0},
        {0, {Press(Key::Down)}, 2, 0},
        {0, {Press(Key::Up), Release(Key::Up)}, 0, 0},
        {0, {Press(Key::Up), Press(Key::Up), Press(Key::Up)}, -2, 0},  // a held key repeats its press
        {0, {Press(Key::Up), Press(Key::Down), Release(Key::Up)}, 2, 0},
        {0, {Press(Key::Up), Press(Key::Down), Release(Key::Down)}, 0, 0},
        {0, {Press(Key::Down), Release(Key::Up)}, 2, 0},
        {0, {Press(Key::W)}, 0, 0},  // the computer owns the right paddle
        {0, {Press(Key::S), Release(Key::W)}, 0, 0},
        {1, {Press(Key::W)}, 0, -2},
        {1, {Press(Key::S)}, 0, 2},
        {1, {Press(Key::W), Press(Key::S), Release(Key::W)}, 0, 2},
        {1, {Press(Key::W), Press(Key::S), Release(Key::S)}, 0, 0},
        {1, {Press(Key::Up), Press(Key::S), Release(Key::Down), Release(Key::W)}, -2, 2},
        {1, {Press(Key::Left), Press(Key::Right), Press(Key::Return), Release(Key::Escape)}, 0, 0},
    };
    int number = 0;
    for (const Case& c : cases)
    {
        MatchScreen match(images.data(), c.twoPlayer);
        for (const sf::Event& event : c.events)
            EXPECT_FALSE(match.React(event)) << "case " << number;
        EXPECT_EQ(match.GetLeftPaddle().GetSpeed(), c.left) << "case " << number;
        EXPECT_EQ(match.GetRightPaddle().GetSpeed(), c.right) << "case " << number;
        ++number;
    }
}

TEST_F(MatchScreenTest, EscapeStopsTheMusicAndEndsTheMatchOtherEventsDoNot)
{
    MatchScreen match(images.data(), 1);
    sf::Event other{};
    for (sf::Event::EventType type : {sf::Event::Resized, sf::Event::LostFocus, sf::Event::MouseMoved,
                                      sf::Event::TextEntered, sf::Event::MouseButtonPressed})
    {
        other.type = type;
        EXPECT_FALSE(match.React(other)) << type;
    }
    EXPECT_FALSE(match.React(Release(sf::Keyboard::Escape)));
    EXPECT_EQ(match.GetMusicStatus(), sf::SoundSource::Playing);
    EXPECT_TRUE(match.React(Press(sf::Keyboard::Escape)));
    EXPECT_EQ(match.GetMusicStatus(), sf::SoundSource::Stopped);
}

TEST_F(MatchScreenTest, FirstMatchOfTheRunFliesStraightRightAndHeldKeysMoveThePaddle)
{
    MatchScreen match(images.data(), 1);
    match.React(Press(sf::Keyboard::Up));
    match.React(Press(sf::Keyboard::S));
    for (int pass = 0; pass < 3; ++pass)
        match.Update();
    EXPECT_EQ(match.GetBall().getPosition(), sf::Vector2f(335.f, 240.f));
    EXPECT_FLOAT_EQ(match.GetLeftPaddle().GetY(), 209.f);
    EXPECT_FLOAT_EQ(match.GetRightPaddle().GetY(), 221.f);
}

TEST_F(MatchScreenTest, VelocityCarriesIntoTheNextMatch)
{
    {
        MatchScreen match(images.data(), 0);
        // The ball meets the computer's paddle 5 below its centre in the 60th pass.
        for (int pass = 0; pass < 100 && BallVelocity::Shared().ballDirX == 1; ++pass)
            match.Update();
        ASSERT_EQ(BallVelocity::Shared().ballDirX, -1);
    }
    MatchScreen match(images.data(), 0);
    EXPECT_EQ(match.GetBall().getPosition(), sf::Vector2f(320.f, 240.f));
    match.Update();
    // Off again to the left at the speed of that hit: 25 - (5/15)^2 is cut to 24.
    EXPECT_FLOAT_EQ(match.GetBall().GetX(), 320.f - std::sqrt(24.f));
    EXPECT_FLOAT_EQ(match.GetBall().GetY(), 240.f + 5.f / 15.f);
}
