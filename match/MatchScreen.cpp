#include "match/MatchScreen.hpp"

#include "framework/AssetPaths.hpp"
#include "match/BallVelocity.hpp"
#include "match/MatchLayout.hpp"
#include "match/MatchSimulation.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <utility>

namespace
{
// A paddle's speed in pixels per pass.
constexpr std::int8_t MovingUp = -2;
constexpr std::int8_t MovingDown = 2;
constexpr std::int8_t AtRest = 0;

// The speed that a paddle key asks for: up for Up and W, down for Down and S.
std::int8_t KeySpeed(sf::Keyboard::Key key)
{
    return key == sf::Keyboard::Key::Up || key == sf::Keyboard::Key::W ? MovingUp : MovingDown;
}
}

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
    SheetSprite* const paddle = SteeredPaddle(event.key);
    if (paddle == nullptr)
        return false;
    const std::int8_t speed = KeySpeed(event.key);
    // A release only stops a paddle that still moves its key's way, so releasing a key that a later
    // press of the other one has overridden leaves the paddle moving.
    if (event.kind == WindowEvent::Kind::KeyPressed)
        paddle->SetSpeed(speed);
    else if (paddle->GetSpeed() == speed)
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

SheetSprite* MatchScreen::SteeredPaddle(sf::Keyboard::Key key)
{
    switch (key)
    {
    case sf::Keyboard::Key::Up:
    case sf::Keyboard::Key::Down:
        return &leftPaddle;
    case sf::Keyboard::Key::W:
    case sf::Keyboard::Key::S:
        // The computer owns the right paddle in one-player mode.
        return twoPlayer != 0 ? &rightPaddle : nullptr;
    default:
        return nullptr;
    }
}
