#include "app/ImageTable.hpp"
#include "assets/AssetPaths.hpp"
#include "match/BallVelocity.hpp"
#include "match/MatchScreen.hpp"
#include "series/SfmlSeries.hpp"

#include "testsupport/display/KeyEvents.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
const sf::Color PaddleColour(0, 0, 255);
const sf::Color BallColour(255, 0, 0);

// A picture of one flat colour, so that any pixel of it tells which element shows there.
sf::Texture FlatPicture(unsigned width, unsigned height, sf::Color colour)
{
    sf::Image image;
    ResizeImage(image, {width, height}, colour);
    sf::Texture picture;
    EXPECT_TRUE(picture.loadFromImage(image));
    return picture;
}

// A window to draw in, hidden, kept until the process ends as the game keeps its own: the
// graphics driver loses track of some memory when a window that has drawn is destroyed, which the
// sanitizer build would report as a leak of the test.
sf::RenderWindow& HiddenWindow()
{
    static sf::RenderWindow* const window = [] {
        auto* const made = new sf::RenderWindow(MakeVideoMode(640, 480), "Tavorin test");
        made->setVisible(false);
        return made;
    }();
    return *window;
}

// A match over flat paddle and ball pictures of 10 x 50 and 10 x 10, starting from the velocity of
// a fresh run, whatever earlier tests left.
class MatchScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        images[PaddleSlot] = FlatPicture(10, 50, PaddleColour);
        images[BallSlot] = FlatPicture(10, 10, BallColour);
        BallVelocity::Shared() = BallVelocity{};
    }

    ImageTable images;
};
}

TEST_F(MatchScreenTest, StartsWithEverythingInPlaceAndTheBeginSoundOverTheMusic)
{
    for (bool twoPlayers : {false, true})
    {
        const MatchScreen match(images.data(), twoPlayers);
        EXPECT_EQ(match.GetLeftPaddle().getPosition(), sf::Vector2f(5.f, 215.f));
        EXPECT_EQ(match.GetRightPaddle().getPosition(), sf::Vector2f(625.f, 215.f));
        EXPECT_EQ(match.GetBall().getPosition(), sf::Vector2f(320.f, 240.f));
        EXPECT_EQ(match.GetLeftPaddle().GetSpeed(), 0);
        EXPECT_EQ(match.GetRightPaddle().GetSpeed(), 0);
        EXPECT_FLOAT_EQ(match.GetRightPaddle().GetHeight(), 50.f);
        EXPECT_FLOAT_EQ(match.GetBall().GetWidth(), 10.f);
        EXPECT_EQ(match.GetMusicStatus(), sf::SoundSource::Status::Playing);
        EXPECT_EQ(match.GetEffectStatus(), sf::SoundSource::Status::Playing);
    }
}

TEST_F(MatchScreenTest, KeysSetThePaddlesSpeeds)
{
    using Key = sf::Keyboard::Key;
    struct Case
    {
        bool twoPlayers;
        std::vector<WindowEvent> events;
        int left, right;
    };
    const Case cases[] = {
        {false, {Press(Key::Up)}, -2, 0},
        {false, {Press(Key::Down)}, 2, 0},
        {false, {Press(Key::Up), Release(Key::Up)}, 0, 0},
        {false, {Press(Key::Up), Press(Key::Up), Press(Key::Up)}, -2, 0},  // a held key repeats its press
        {false, {Press(Key::Up), Press(Key::Down), Release(Key::Up)}, 2, 0},
        {false, {Press(Key::Up), Press(Key::Down), Release(Key::Down)}, 0, 0},
        {false, {Press(Key::Down), Release(Key::Up)}, 2, 0},
        {false, {Press(Key::W)}, 0, 0},  // the computer owns the right paddle
        {false, {Press(Key::S), Release(Key::W)}, 0, 0},
        {true, {Press(Key::W)}, 0, -2},
        {true, {Press(Key::S)}, 0, 2},
        {true, {Press(Key::W), Press(Key::S), Release(Key::W)}, 0, 2},
        {true, {Press(Key::W), Press(Key::S), Release(Key::S)}, 0, 0},
        {true, {Press(Key::Up), Press(Key::S), Release(Key::Down), Release(Key::W)}, -2, 2},
        {true, {Press(Key::Left), Press(Key::Right), Press(Key::Enter), Release(Key::Escape)}, 0, 0},
        {true, {OtherEvent(Key::Up), OtherEvent(Key::S)}, 0, 0},  // a key carried by another kind of event
    };
    int number = 0;
    for (const Case& c : cases)
    {
        MatchScreen match(images.data(), c.twoPlayers);
        for (const WindowEvent& event : c.events)
            EXPECT_FALSE(match.React(event)) << "case " << number;
        EXPECT_EQ(match.GetLeftPaddle().GetSpeed(), c.left) << "case " << number;
        EXPECT_EQ(match.GetRightPaddle().GetSpeed(), c.right) << "case " << number;
        ++number;
    }
}

TEST_F(MatchScreenTest, EscapeStopsTheMusicAndEndsTheMatchOtherEventsDoNot)
{
    MatchScreen match(images.data(), true);
    EXPECT_FALSE(match.React(OtherEvent(sf::Keyboard::Key::Escape)));
    EXPECT_FALSE(match.React(Release(sf::Keyboard::Key::Escape)));
    EXPECT_EQ(match.GetMusicStatus(), sf::SoundSource::Status::Playing);
    EXPECT_TRUE(match.React(Press(sf::Keyboard::Key::Escape)));
    EXPECT_EQ(match.GetMusicStatus(), sf::SoundSource::Status::Stopped);
}

TEST_F(MatchScreenTest, FirstMatchOfTheRunFliesStraightRightAndHeldKeysMoveThePaddle)
{
    MatchScreen match(images.data(), true);
    match.React(Press(sf::Keyboard::Key::Up));
    match.React(Press(sf::Keyboard::Key::S));
    for (int pass = 0; pass < 3; ++pass)
        match.Update();
    EXPECT_EQ(match.GetBall().getPosition(), sf::Vector2f(335.f, 240.f));
    EXPECT_FLOAT_EQ(match.GetLeftPaddle().GetY(), 209.f);
    EXPECT_FLOAT_EQ(match.GetRightPaddle().GetY(), 221.f);
}

TEST_F(MatchScreenTest, VelocityCarriesIntoTheNextMatch)
{
    {
        MatchScreen match(images.data(), false);
        // The ball meets the computer's paddle 5 below its centre in the 60th pass.
        for (int pass = 0; pass < 100 && BallVelocity::Shared().ballDirX == 1; ++pass)
            match.Update();
        ASSERT_EQ(BallVelocity::Shared().ballDirX, -1);
    }
    MatchScreen match(images.data(), false);
    EXPECT_EQ(match.GetBall().getPosition(), sf::Vector2f(320.f, 240.f));
    match.Update();
    // Off again to the left at the speed of that hit: 25 - (5/15)^2 is cut to 24.
    EXPECT_FLOAT_EQ(match.GetBall().GetX(), 320.f - std::sqrt(24.f));
    EXPECT_FLOAT_EQ(match.GetBall().GetY(), 240.f + 5.f / 15.f);
}

TEST_F(MatchScreenTest, BallIsDrawnOverThePaddleItOverlaps)
{
    // In one pass of 300 pixels the ball flies from 320 to 620, its right half over the right paddle
    // at x 625; the hit would only turn it in the next pass.
    BallVelocity::Shared().ballSpeedX = 300.f;
    MatchScreen match(images.data(), true);
    match.Update();
    ASSERT_EQ(match.GetBall().getPosition(), sf::Vector2f(620.f, 240.f));
    sf::RenderWindow& window = HiddenWindow();
    window.clear();
    match.Draw(window);

    sf::Texture frame;
    ASSERT_TRUE(ResizeTexture(frame, window.getSize()));
    frame.update(window);
    const sf::Image pixels = frame.copyToImage();
    EXPECT_EQ(PixelAt(pixels, {622, 245}), BallColour) << "the ball beside the paddle";
    EXPECT_EQ(PixelAt(pixels, {627, 245}), BallColour) << "the ball over the paddle";
    EXPECT_EQ(PixelAt(pixels, {632, 245}), PaddleColour) << "the paddle beside the ball";
}
