#ifndef TAVORIN_MATCH_MATCHLAYOUT_HPP
#define TAVORIN_MATCH_MATCHLAYOUT_HPP

#include "assets/AssetPaths.hpp"
#include "framework/Placement.hpp"
#include "framework/Stage.hpp"

// The match's field as it stands on screen. The match places its paddles and ball by this table and
// its step keeps them between its lines; the asset maker paints the table's lines and the paddles'
// lanes where these say, and the bench's floor draws the match's start from it.

/// The match's background and sounds: the battle music, and the begin sound over it as the match starts.
inline constexpr Stage MatchStage{MatchBackgroundSlot, BattleMusicFile, BeginSoundFile, true};

/// The paddles' and the ball's places as a match starts: the paddles at the left and the right edge,
/// halfway down, and the ball in the middle of the window.
inline constexpr Placement LeftPaddleStart{PaddleSlot, 1, 5.f, 215.f};
inline constexpr Placement RightPaddleStart{PaddleSlot, 1, 625.f, 215.f};
inline constexpr Placement BallStart{BallSlot, 1, 320.f, 240.f};

/// A paddle's top stays within TopLine and PaddleBottomLine; the ball turns when its top reaches TopLine
/// or BallBottomLine. The ball, 10 pixels tall, then touches the line painted below at BallBottomLine + 10;
/// a paddle, 50 tall, ends on that same line at PaddleBottomLine.
inline constexpr float TopLine = 35.f;
inline constexpr float PaddleBottomLine = 390.f;
inline constexpr float BallBottomLine = 430.f;

#endif
