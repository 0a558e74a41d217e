/*
 * Keeps the highlighted value of a menu-like screen and turns menu intents into moves of it or
 * into the next screen choice. Up and Down pass through MoveCursor, which steps the value within
 * the range given at construction; Choose hands it to the caller and reports the screen finished.
 */
#include "menus/CursorScreen.hpp"

#include "framework/Placement.hpp"
#include "framework/SheetSprite.hpp"
#include "menus/CursorStep.hpp"
#include "menus/MenuLooks.hpp"

#include <SFML/Graphics/Texture.hpp>

CursorScreen::CursorScreen(const sf::Texture& background, const std::string& musicPath, const std::string& clickPath,
                           CursorRange cursorRange, std::int8_t start)
    : Screen(background, musicPath, clickPath), range(cursorRange), cursor(start)
{
}

CursorScreen::CursorScreen(const sf::Texture& background, CursorRange cursorRange, std::int8_t start)
    : Screen(background), range(cursorRange), cursor(start)
{
}

void CursorScreen::MoveCursor(std::int8_t step)
{
    // The click sounds on every move, also on one that wraps.
    PlayEffect();
    cursor = StepCursor(cursor, step, range.first, range.last);
}

std::int8_t CursorScreen::GetCursor() const
{
    return cursor;
}

void CursorScreen::PlaceItem(SheetSprite& item, const sf::Texture* imageTable, const Placement& placement)
{
    item.Init(&imageTable[placement.slot], true, {placement.left, placement.top}, "");
    // Init has to come first: SetGrid sizes its cells from the picture, and without one it leaves
    // the rectangle unchanged.
    item.SetGrid(SheetRows, placement.columns);
}

bool CursorScreen::ReactAsMenu(MenuIntent intent, std::int8_t& screenChoice)
{
    if (intent == MenuIntent::Quit)
        EndGame();
    switch (intent)
    {
    case MenuIntent::Choose:
        // A screen with music stops it itself before it ends.
        StopMusic();
        // Written on this path alone, so a false result leaves the caller's choice as it was.
        screenChoice = cursor;
        return true;
    case MenuIntent::Up:
        MoveCursor(UpStep);
        return false;
    case MenuIntent::Down:
        MoveCursor(DownStep);
        return false;
    default:
        return false;
    }
}
