#ifndef TAVORIN_MATCH_BALLVELOCITY_HPP
#define TAVORIN_MATCH_BALLVELOCITY_HPP

#include <cstdint>

/// The ball's direction and speeds. The game keeps one for the whole run: every match, also one
/// started again with Escape, goes on with what the last match left. Per pass the ball moves by
/// (ballDirX x ballSpeedX, ballDirY x ballSpeedY).
struct BallVelocity
{
    std::int8_t ballDirX = 1;  ///< +1 right, -1 left
    float ballSpeedX = 5.f;    ///< pixels per pass
    std::int8_t ballDirY = 0;  ///< -2 to +2, negative is up
    float ballSpeedY = 0.f;    ///< pixels per pass for each unit of ballDirY

    /// \brief The run's one velocity, which outlives every match; it starts straight right at 5 pixels per pass.
    static BallVelocity& Shared();
};

#endif
