#ifndef TAVORIN_TESTS_E2E_ENDTOEND_HPP
#define TAVORIN_TESTS_E2E_ENDTOEND_HPP

#include "GameSession.hpp"
#include "testsupport/fixture/FixtureAssets.hpp"
#include "testsupport/fixture/ScreenLooks.hpp"

// What the end-to-end tests speak in: the session's patience, and the fixture's pictures and sounds
// and the screens' looks by their short names.

/// How long a test waits for anything the game should do promptly (GameSession::Patience).
inline constexpr auto Patience = GameSession::Patience;

using FixtureAssets::BattleMusic;
using FixtureAssets::BeginSound;
using FixtureAssets::Click;
using FixtureAssets::MenuMusic;
using FixtureAssets::Picture;
using FixtureAssets::Sound;
using ScreenLooks::LeftPaddleColumn;
using ScreenLooks::LeftPaddleMovedDown;
using ScreenLooks::MatchLeftSideShowing;
using ScreenLooks::MatchShowing;
using ScreenLooks::MenuShowing;
using ScreenLooks::OptionsLook;
using ScreenLooks::OptionsShowing;
using ScreenLooks::PaddleAt;
using ScreenLooks::PaddleHighestTop;
using ScreenLooks::PaddleLowestTop;
using ScreenLooks::PaddleStartTop;
using ScreenLooks::RightPaddleColumn;

#endif
