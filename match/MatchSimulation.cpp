#include "match/MatchSimulation.hpp"

#include "framework/SheetSprite.hpp"
#include "framework/Truncate.hpp"
#include "match/BallVelocity.hpp"
#include "match/MatchLayout.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{
// Pixels of vertical offset between a hit's centres for each unit of the ball's vertical speed.
constexpr float OffsetPerSpeedUnit = 15.f;
// The ball's nominal speed, 5, squared: what the vertical speed leaves of it goes into the horizontal one.
constexpr float NominalSpeedSquared = 25.f;

// The computer reacts to a ball closer than ComputerReach across, and not to one within ComputerDeadZone up or down.
constexpr float ComputerReach = 400.f;
constexpr float ComputerDeadZone = 10.f;
constexpr float ComputerStep = 2.f;

void BounceOffPaddle(const SheetSprite& paddle, const SheetSprite& ball, BallVelocity& velocity)
{
    if (paddle.GetSpeed() != 0)
    {
        // A moving paddle sends the ball its own way, at twice the vertical speed unit.
        velocity.ballDirY = paddle.GetSpeed();
    }
    else
    {
        // The further from the paddle's centre, the steeper the ball leaves; a level ball goes down.
        velocity.ballDirY = static_cast<std::int8_t>(ball.IsCentreAbove(paddle) ? -1 : 1);
        velocity.ballSpeedY = ball.CentreDistanceY(paddle) / OffsetPerSpeedUnit;
        // Past an offset of 75 pixels the difference is negative and its size is taken, so the ball
        // speeds up again. The cut saturates, so that any offset has a defined result, and the size is
        // taken on 64 bits, where the smallest 32-bit value has one.
        const std::int64_t n =
            TruncateTo<std::int32_t>(NominalSpeedSquared - velocity.ballSpeedY * velocity.ballSpeedY);
        velocity.ballSpeedX = static_cast<float>(std::sqrt(static_cast<double>(std::abs(n))));
    }
    velocity.ballDirX = static_cast<std::int8_t>(-velocity.ballDirX);
}

void MovePaddle(SheetSprite& paddle)
{
    const float y = paddle.GetY() + static_cast<float>(paddle.GetSpeed());
    if (y >= TopLine && y <= PaddleBottomLine)
        paddle.SetY(y);
}

void MoveComputerPaddle(SheetSprite& paddle, const SheetSprite& ball)
{
    if (paddle.CentreDistanceX(ball) >= ComputerReach || paddle.CentreDistanceY(ball) < ComputerDeadZone)
        return;
    // The computer goes up also when it cannot go further down, so at the bottom it shakes by a step.
    const float y = paddle.GetY();
    if (paddle.IsCentreAbove(ball) && y + ComputerStep <= PaddleBottomLine)
        paddle.SetY(y + ComputerStep);
    else if (y - ComputerStep >= TopLine)
        paddle.SetY(y - ComputerStep);
}
}

void StepMatch(SheetSprite& leftPaddle, SheetSprite& rightPaddle, SheetSprite& ball, bool twoPlayer,
               BallVelocity& velocity)
{
    // Both hits test the ball where the last pass left it, whichever way it flies: a ball that still
    // overlaps a paddle bounces again.
    if (leftPaddle.Overlaps(ball))
        BounceOffPaddle(leftPaddle, ball, velocity);
    if (rightPaddle.Overlaps(ball))
        BounceOffPaddle(rightPaddle, ball, velocity);
    // The ball is not put back inside, so one that stays beyond a line turns again in every pass.
    if (ball.GetY() <= TopLine || ball.GetY() >= BallBottomLine)
        velocity.ballDirY = static_cast<std::int8_t>(-velocity.ballDirY);
    ball.SetXY(ball.GetX() + static_cast<float>(velocity.ballDirX) * velocity.ballSpeedX,
               ball.GetY() + static_cast<float>(velocity.ballDirY) * velocity.ballSpeedY);
    MovePaddle(leftPaddle);
    // In one-player mode no key reaches the right paddle: its speed stays 0 and the computer moves it.
    if (twoPlayer)
        MovePaddle(rightPaddle);
    else
        MoveComputerPaddle(rightPaddle, ball);
}
