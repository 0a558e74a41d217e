#include "Box.hpp"
#include "match/BallVelocity.hpp"
#include "match/MatchSimulation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace
{
// Paddles of 10 x 50 and a ball of 10 x 10 at their start positions, with a velocity of their own.
struct Field
{
    SheetSprite leftPaddle = MakeBox(5.f, 215.f, 10.f, 50.f);
    SheetSprite rightPaddle = MakeBox(625.f, 215.f, 10.f, 50.f);
    SheetSprite ball = MakeBox(320.f, 240.f, 10.f, 10.f);
    BallVelocity velocity;
    bool twoPlayer = true;

    void Step(int passes = 1)
    {
        for (int i = 0; i < passes; ++i)
            StepMatch(leftPaddle, rightPaddle, ball, twoPlayer, velocity);
    }
};

BallVelocity Velocity(int dirX, float speedX, int dirY, float speedY)
{
    return {static_cast<std::int8_t>(dirX), speedX, static_cast<std::int8_t>(dirY), speedY};
}
}

TEST(MatchBounce, PaddleAtRestSetsAngleAndSpeedByTheHitsOffset)
{
    struct Case
    {
        float d, speedY;
        int n;
        float speedX;
    };
    const Case cases[] = {
        {0, 0.f, 25, 5.f},  {1, 0.0667f, 24, 4.899f}, {15, 1.f, 24, 4.899f}, {30, 2.f, 21, 4.583f},
        {45, 3.f, 16, 4.f}, {60, 4.f, 9, 3.f},        {73, 4.867f, 1, 1.f},  {74, 4.933f, 0, 0.f},
        {75, 5.f, 0, 0.f},  {76, 5.067f, 0, 0.f},     {77, 5.133f, 1, 1.f},  {90, 6.f, 11, 3.317f},
    };
    for (const Case& c : cases)
        for (float side : {-1.f, 1.f})  // ball above, then below the paddle's centre
        {
            Field field;
            field.leftPaddle = MakeBox(5.f, 140.f, 10.f, 200.f);  // centre at y 240, tall enough for every offset
            field.ball = MakeBox(10.f, 235.f + side * c.d, 10.f, 10.f);
            field.velocity = Velocity(-1, 5.f, 0, 0.f);
            field.Step();
            const int dirY = side < 0.f && c.d > 0.f ? -1 : 1;  // a level ball goes down
            EXPECT_EQ(field.velocity.ballDirX, 1) << c.d;
            EXPECT_EQ(field.velocity.ballDirY, dirY) << c.d << " side " << side;
            EXPECT_NEAR(field.velocity.ballSpeedY, c.speedY, 0.001f) << c.d;
            EXPECT_FLOAT_EQ(field.velocity.ballSpeedX, std::sqrt(float(c.n))) << c.d;
            EXPECT_NEAR(field.velocity.ballSpeedX, c.speedX, 0.001f) << c.d;
        }
}

TEST(MatchBounce, FarOffHitStillHasADefinedSpeed)
{
    // Only a huge paddle reaches such a ball; the square of its vertical speed is far beyond 32 bits.
    Field field;
    field.leftPaddle = MakeBox(5.f, -3e9f, 10.f, 6e9f);
    field.ball = MakeBox(10.f, 1e9f, 10.f, 10.f);
    field.velocity = Velocity(-1, 5.f, 0, 0.f);
    field.Step();
    EXPECT_EQ(field.velocity.ballDirX, 1);
    EXPECT_FLOAT_EQ(field.velocity.ballSpeedX, float(std::sqrt(2147483648.0)));
}

TEST(MatchBounce, MovingPaddleSendsTheBallItsWayWithoutChangingSpeeds)
{
    struct Case
    {
        int paddleSpeed;
        float speedY, ballDeltaY;
    };
    // While no paddle at rest has hit the ball yet, its vertical speed is 0 and it keeps flying flat.
    const Case cases[] = {{-2, 0.f, 0.f}, {2, 0.f, 0.f}, {-2, 1.5f, -3.f}, {2, 1.5f, 3.f}};
    for (const Case& c : cases)
    {
        Field field;
        field.leftPaddle.SetSpeed(static_cast<std::int8_t>(c.paddleSpeed));
        field.ball = MakeBox(10.f, 240.f, 10.f, 10.f);
        field.velocity = Velocity(-1, 5.f, 0, c.speedY);
        field.Step();
        EXPECT_EQ(field.velocity.ballDirX, 1);
        EXPECT_EQ(field.velocity.ballDirY, c.paddleSpeed);
        EXPECT_FLOAT_EQ(field.velocity.ballSpeedX, 5.f);
        EXPECT_FLOAT_EQ(field.velocity.ballSpeedY, c.speedY);
        EXPECT_FLOAT_EQ(field.ball.GetX(), 15.f);
        EXPECT_FLOAT_EQ(field.ball.GetY(), 240.f + c.ballDeltaY);
    }
}

TEST(MatchBounce, BallStillOverlappingInTheNextPassBouncesAgain)
{
    Field field;
    field.leftPaddle = MakeBox(5.f, 140.f, 10.f, 200.f);
    field.ball = MakeBox(10.f, 310.f, 10.f, 10.f);  // 75 below the paddle's centre
    field.velocity = Velocity(-1, 5.f, 0, 0.f);

    field.Step();  // no horizontal speed left: the ball only drops by 5
    EXPECT_EQ(field.velocity.ballDirX, 1);
    EXPECT_FLOAT_EQ(field.velocity.ballSpeedX, 0.f);
    EXPECT_FLOAT_EQ(field.ball.GetX(), 10.f);
    EXPECT_FLOAT_EQ(field.ball.GetY(), 315.f);

    field.Step();  // now 80 below: 25 - 28.44 is cut to -3, whose size is taken
    EXPECT_EQ(field.velocity.ballDirX, -1);
    EXPECT_FLOAT_EQ(field.velocity.ballSpeedX, std::sqrt(3.f));
    EXPECT_NEAR(field.velocity.ballSpeedY, 80.f / 15.f, 1e-5f);
}

TEST(MatchBounce, LineTurnInTheSamePassUndoesTheBouncesDirection)
{
    struct Case
    {
        float paddleY;
        int paddleSpeed;
        float ballY;
        int dirY;
    };
    const Case cases[] = {
        {35.f, -2, 30.f, 2},    // a paddle moving up at the top line
        {390.f, 0, 430.f, -1},  // a paddle at rest at the bottom line, hit 20 below its centre
    };
    for (const Case& c : cases)
    {
        Field field;
        field.leftPaddle.SetY(c.paddleY);
        field.leftPaddle.SetSpeed(static_cast<std::int8_t>(c.paddleSpeed));
        field.ball = MakeBox(10.f, c.ballY, 10.f, 10.f);
        field.velocity = Velocity(-1, 5.f, 0, 1.f);
        field.Step();
        EXPECT_EQ(field.velocity.ballDirY, c.dirY) << c.ballY;
        EXPECT_EQ(field.velocity.ballDirX, 1) << c.ballY;
    }
}

TEST(MatchLines, BallTurnsAtOrBeyondALineWithoutBeingPutBack)
{
    struct Case
    {
        float y;
        int dirY, turnedDirY;
    };
    const Case cases[] = {
        {35.f, -1, 1},  {35.5f, -1, -1}, {20.f, -1, 1},  // beyond the top line: turns, stays out
        {20.f, 1, -1},                                   // still beyond in the next pass: turns again
        {430.f, 2, -2}, {429.5f, 1, 1},  {35.f, 0, 0},  {430.f, 0, 0},
    };
    for (const Case& c : cases)
    {
        Field field;
        field.ball.SetY(c.y);
        field.velocity = Velocity(1, 5.f, c.dirY, 1.f);
        field.Step();
        EXPECT_EQ(field.velocity.ballDirY, c.turnedDirY) << c.y << " dirY " << c.dirY;
        EXPECT_FLOAT_EQ(field.ball.GetY(), c.y + float(c.turnedDirY)) << c.y << " dirY " << c.dirY;
        EXPECT_FLOAT_EQ(field.ball.GetX(), 325.f);
    }
}

TEST(MatchFlight, BallThatMissesFliesOnForGood)
{
    Field field;
    field.twoPlayer = false;
    field.ball.SetXY(200.f, 100.f);  // out of the computer's reach, passing above the left paddle
    field.velocity = Velocity(-1, 5.f, 0, 0.f);
    field.Step(200);
    EXPECT_FLOAT_EQ(field.ball.GetX(), -800.f);
    EXPECT_FLOAT_EQ(field.ball.GetY(), 100.f);
    EXPECT_EQ(field.velocity.ballDirX, -1);
    EXPECT_FLOAT_EQ(field.rightPaddle.GetY(), 215.f);

    // Hours later the ball is far away; every pass still has a defined result.
    field.ball.SetXY(-1e12f, 1e12f);
    field.Step();
    EXPECT_FLOAT_EQ(field.ball.GetX(), -1e12f);
    EXPECT_FLOAT_EQ(field.rightPaddle.GetY(), 215.f);
}

TEST(MatchPaddles, PaddlesMoveByTheirSpeedWithinTheLimits)
{
    struct Case
    {
        bool twoPlayer, right;
        float startY;
        int speed;
        int passes;
        float y;
    };
    const Case cases[] = {
        {true, false, 215.f, -2, 300, 35.f}, {true, false, 215.f, 2, 300, 389.f},  // 389 + 2 would pass 390
        {true, false, 215.f, 2, 10, 235.f},  {true, false, 36.f, -2, 1, 36.f},     // the new y is tested, not clamped
        {true, true, 215.f, -2, 300, 35.f},  {true, true, 215.f, 2, 300, 389.f},
        {false, true, 215.f, 2, 300, 215.f},  // the computer's paddle ignores its speed
    };
    for (const Case& c : cases)
    {
        Field field;
        field.twoPlayer = c.twoPlayer;
        field.ball.SetX(-1000.f);  // no hits and out of the computer's reach
        field.velocity = Velocity(-1, 0.f, 0, 0.f);
        SheetSprite& paddle = c.right ? field.rightPaddle : field.leftPaddle;
        paddle.SetY(c.startY);
        paddle.SetSpeed(static_cast<std::int8_t>(c.speed));
        field.Step(c.passes);
        EXPECT_FLOAT_EQ(paddle.GetY(), c.y) << (c.right ? "right " : "left ") << c.speed << " two " << c.twoPlayer;
    }
}

TEST(MatchComputer, FollowsTheBallWithinReachOutsideItsDeadZone)
{
    struct Case
    {
        float paddleY;
        float ballCentreDX, ballCentreDY;  // the ball's centre from the paddle's, left and down positive
        float y;
    };
    const Case cases[] = {
        {215.f, 20.f, 10.f, 217.f},   {215.f, 20.f, 9.5f, 215.f},  // 9.5 is cut to 9: too close to move
        {215.f, 20.f, -10.f, 213.f},  {215.f, 20.f, -9.f, 215.f},
        {215.f, 399.5f, 50.f, 217.f}, {215.f, 400.f, 50.f, 215.f},  // out of reach from 400 on
        {215.f, -30.f, 50.f, 217.f},                                // a ball past the paddle too
        {389.f, 20.f, 30.f, 387.f},                                 // cannot go down, so it goes up
        {35.f, 20.f, -30.f, 35.f},    {36.f, 20.f, -30.f, 36.f},    // cannot go up either
    };
    for (const Case& c : cases)
    {
        Field field;
        field.twoPlayer = false;
        field.rightPaddle.SetY(c.paddleY);
        // The ball stands still so the case is what the computer sees.
        field.velocity = Velocity(1, 0.f, 0, 0.f);
        field.ball.SetXY(625.f - c.ballCentreDX, c.paddleY + 20.f + c.ballCentreDY);
        field.Step();
        EXPECT_FLOAT_EQ(field.rightPaddle.GetY(), c.y) << c.paddleY << " " << c.ballCentreDX << " " << c.ballCentreDY;
    }
}

TEST(MatchComputer, ShakesAtTheBottomWhileTheBallIsBelowIt)
{
    Field field;
    field.twoPlayer = false;
    field.rightPaddle.SetY(389.f);
    field.ball.SetXY(600.f, 429.f);  // centre 20 below the paddle's, standing still
    field.velocity = Velocity(1, 0.f, 0, 0.f);
    for (float y : {387.f, 389.f, 387.f, 389.f, 387.f})
    {
        field.Step();
        EXPECT_FLOAT_EQ(field.rightPaddle.GetY(), y);
    }
}

TEST(MatchComputer, ItsPaddleAlwaysBouncesAsIfAtRest)
{
    // The computer moves its paddle in the same pass, yet the hit follows the offset rule.
    Field field;
    field.twoPlayer = false;
    field.ball.SetXY(620.f, 265.f);  // 30 below the paddle's centre
    field.velocity = Velocity(1, 5.f, 0, 0.f);
    field.Step();
    EXPECT_EQ(field.velocity.ballDirX, -1);
    EXPECT_EQ(field.velocity.ballDirY, 1);
    EXPECT_FLOAT_EQ(field.velocity.ballSpeedY, 2.f);
    EXPECT_FLOAT_EQ(field.velocity.ballSpeedX, std::sqrt(21.f));
    EXPECT_FLOAT_EQ(field.rightPaddle.GetY(), 217.f);
    EXPECT_EQ(field.rightPaddle.GetSpeed(), 0);
}
