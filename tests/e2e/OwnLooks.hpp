#ifndef TAVORIN_TESTS_E2E_OWNLOOKS_HPP
#define TAVORIN_TESTS_E2E_OWNLOOKS_HPP

#include "GameSession.hpp"
#include "testsupport/fixture/FixtureAssets.hpp"
#include "testsupport/fixture/ScreenLooks.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

/// How the screens look with our own pictures, the repository's "ressources/" (FixtureAssets names the files by
/// the paths the game opens them at), composed here from the same files, and waiting for the game to show them.
namespace OwnLooks
{
/// \brief Our own file at path, as the game opens it from its working directory.
std::filesystem::path OwnFile(const char* path);

/// \brief Our own picture of the fixture's picture; throws if it cannot be read.
sf::Image Load(const FixtureAssets::Picture& picture);

/// \brief What the window should show: the background with the elements blended over it in turn.
sf::Image Compose(const FixtureAssets::Picture& background, const std::vector<ScreenLooks::Placed>& elements);

/// \brief The main menu with the highlight on the given button.
sf::Image Menu(int highlighted);

/// \brief The box around every pixel of the frame that differs from the expected picture by more than the
/// renderer's rounding: empty if the frame is the picture, the whole picture if the window has gone.
sf::IntRect DifferingBox(const sf::Image& frame, const sf::Image& expected);

/// \brief The box's first and last columns and rows, for a message.
std::string Describe(const sf::IntRect& box);

/// \brief Passes if the frame is the expected picture, else says where it differs.
::testing::AssertionResult Shows(const sf::Image& frame, const sf::Image& expected);

/// \brief Saves a frame in the game's scratch directory, where it stays if the test fails.
void Keep(const GameSession& session, const sf::Image& frame, const char* name);

/// \brief Waits for the window to show exactly the expected picture and keeps that frame under the given
/// name; if it never does, the last frame read is kept, to look at.
::testing::AssertionResult WaitForScreen(GameSession& session, const sf::Image& expected, const char* name);
}

#endif
