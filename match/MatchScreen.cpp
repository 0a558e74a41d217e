#include "match/MatchScreen.hpp"

#include "assets/AssetPaths.hpp"
#include "match/BallVelocity.hpp"
#include "match/MatchLayout.hpp"
#include "match/MatchSimulation.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <iterator>
#include <utility>

namespace
{
// A paddle's speed in pixels per pass.
constexpr std::int8_t MovingUp = -2;
constexpr std::int8_t MovingDown = 2;
constexpr std::int8_t AtRest = 0;
}

// The left paddle is the first player's, the right one the second's.
const MatchScreen::PaddleKey MatchScreen::PaddleKeys[] = {
    {sf::Keyboard::Key::Up, Side::Left, MovingUp},
    {sf::Keyboard::Key::Down, Side::Left, MovingDown},
    {sf::Keyboard::Key::W, Side::Right, MovingUp},
    {sf::Keyboard::Key::S, Side::Right, MovingDown},
};

MatchScreen::MatchScreen(const sf::Texture* imageTable, bool twoPlayers)
    : Screen(imageTable[MatchStage.background], AssetPath(MatchStage.musicFile), AssetPath(MatchStage.effectFile)),
      twoPlayer(twoPlayers)
{
    const std::pair<SheetSprite*, Placement> starts[] = {
        {&leftPaddle, LeftPaddleStart}, {&rightPaddle, RightPaddleStart}, {&ball, BallStart}};
    for (const auto& [sprite, start] : starts)
        sprite->Init(&imageTable[start.slot], false, {start.left, start.top}, "");
    // The begin sound plays over the battle music, which is already running.
    if (MatchStage.effectAtStart)
        PlayEffect();
}

bool MatchScreen::HandleEvent(sf::RenderWindow& window, WindowEvent event)
{
    return PollWindowEvent(window, event) && React(event);
}

bool MatchScreen::React(const WindowEvent& event)
{
    if (event.kind == WindowEvent::Kind::Closed)
        EndGame();
    if (event.kind != WindowEvent::Kind::KeyPressed && event.kind != WindowEvent::Kind::KeyReleased)
        return false;
    if (event.kind == WindowEvent::Kind::KeyPressed && event.key == sf::Keyboard::Key::Escape)
    {
        StopMusic();
        return true;
    }
    const auto steering = std::find_if(std::begin(PaddleKeys), std::end(PaddleKeys),
                                       [&event](const PaddleKey& paddleKey) { return paddleKey.key == event.key; });
    if (steering == std::end(PaddleKeys))
        return false;
    SheetSprite* const paddle = SteeredPaddle(steering->side);
    if (paddle == nullptr)
        return false;
    // A release only stops a paddle that still moves its key's way, so releasing a key that a later
    // press of the other one has overridden leaves the paddle moving.
    if (event.kind == WindowEvent::Kind::KeyPressed)
        paddle->SetSpeed(steering->speed);
    else if (paddle->GetSpeed() == steering->speed)
        paddle->SetSpeed(AtRest);
    return false;
}

void MatchScreen::Update()
{
    StepMatch(leftPaddle, rightPaddle, ball, twoPlayer != 0, BallVelocity::Shared());
}

void MatchScreen::Draw(sf::RenderWindow& window)
{
    DrawBackground(window);
    // The ball comes last, so it shows over a paddle it overlaps.
    leftPaddle.DrawTo(window);
    rightPaddle.DrawTo(window);
    ball.DrawTo(window);
    ShowFrame(window);
}

const SheetSprite& MatchScreen::GetLeftPaddle() const
{
    return leftPaddle;
}

const SheetSprite& MatchScreen::GetRightPaddle() const
{
    return rightPaddle;
}

const SheetSprite& MatchScreen::GetBall() const
{
    return ball;
}

SheetSprite* MatchScreen::SteeredPaddle(Side side)
{
    if (side == Side::Left)
        return &leftPaddle;
    // The computer owns the right paddle in one-player mode.
    return twoPlayer != 0 ? &rightPaddle : nullptr;
}
