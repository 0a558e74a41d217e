#ifndef TAVORIN_MATCH_MATCHSCREEN_HPP
#define TAVORIN_MATCH_MATCHSCREEN_HPP

#include "framework/Screen.hpp"
#include "framework/SfmlSeries.hpp"
#include "framework/SheetSprite.hpp"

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

    /// \brief The paddle at the left edge.
    const SheetSprite& GetLeftPaddle() const;

    /// \brief The paddle at the right edge.
    const SheetSprite& GetRightPaddle() const;

    /// \brief The ball.
    const SheetSprite& GetBall() const;

private:
    /// \brief The paddle that a key steers, or null for a key that steers none in this mode.
    SheetSprite* SteeredPaddle(sf::Keyboard::Key key);

    SheetSprite leftPaddle;
    SheetSprite rightPaddle;
    SheetSprite ball;
    std::uint8_t twoPlayer;  ///< 1 with two players on one keyboard, 0 against the computer
};

#endif
