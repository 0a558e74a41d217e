#ifndef TAVORIN_MATCH_MATCHSIMULATION_HPP
#define TAVORIN_MATCH_MATCHSIMULATION_HPP

class SheetSprite;
struct BallVelocity;

/// \brief One pass of the match: paddle bounces, the top and bottom turn, the ball's move, the left
/// paddle's move, then the right paddle's by its keys (twoPlayer) or by the computer.
void StepMatch(SheetSprite& leftPaddle, SheetSprite& rightPaddle, SheetSprite& ball, bool twoPlayer,
               BallVelocity& velocity);

#endif
