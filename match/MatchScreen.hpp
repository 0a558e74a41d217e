#ifndef TAVORIN_MATCH_MATCHSCREEN_HPP
#define TAVORIN_MATCH_MATCHSCREEN_HPP

#include "framework/Screen.hpp"
#include "framework/SheetSprite.hpp"
#include "series/SfmlSeries.hpp"

#include <cstdint>

namespace sf
{
class RenderWindow;
class Texture;
}

/// The match: two paddles and a ball over the match background, with the battle music. The left
/// paddle is steered with Up and Down; the right one with W and S in two-player mode, by the
/// computer otherwise.
class MatchScreen : public Screen
{
public:
    /// \brief Builds a match over the image table, starts the battle music and plays the begin sound;
    /// without twoPlayers the computer plays the right paddle.
    MatchScreen(const sf::Texture* imageTable, bool twoPlayers);

    /// \brief Takes at most one event from the window and reacts to it; true when the match is to start again.
    bool HandleEvent(sf::RenderWindow& window, WindowEvent event);

    /// \brief Reacts to one event: keys set the paddles' speeds, Escape stops the music and returns true,
    /// closing the window ends the game.
    bool React(const WindowEvent& event);

    /// \brief Advances the match by one pass with the run's ball velocity.
    void Update();

    /// \brief Draws the background, both paddles and the ball, and shows the frame.
    void Draw(sf::RenderWindow& window);

    const SheetSprite& GetLeftPaddle() const;

    const SheetSprite& GetRightPaddle() const;

    const SheetSprite& GetBall() const;

private:
    /// Which paddle a key steers.
    enum class Side
    {
        Left,
        Right
    };

    /// A key that steers a paddle, and the speed that it sets while it is held.
    struct PaddleKey
    {
        sf::Keyboard::Key key;
        Side side;
        std::int8_t speed;
    };

    /// The keys that steer the paddles: one table for the paddle each steers and the speed each sets.
    static const PaddleKey PaddleKeys[4];

    /// \brief The paddle on that side, or null for the right one when the computer steers it.
    SheetSprite* SteeredPaddle(Side side);

    SheetSprite leftPaddle;
    SheetSprite rightPaddle;
    SheetSprite ball;
    std::uint8_t twoPlayer;  ///< 1 with two players on one keyboard, 0 against the computer
};

#endif
