#include "match/BallVelocity.hpp"

namespace
{
// Lives from program start to program end and is never reset.
BallVelocity sharedVelocity;
}

BallVelocity& BallVelocity::Shared()
{
    return sharedVelocity;
}
