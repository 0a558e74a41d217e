#ifndef TAVORIN_MENUS_MENULAYOUT_HPP
#define TAVORIN_MENUS_MENULAYOUT_HPP

#include "assets/AssetPaths.hpp"
#include "framework/Placement.hpp"
#include "framework/ScreenKind.hpp"
#include "framework/Stage.hpp"
#include "menus/MenuLooks.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>

// The main menu as it stands on screen. The menu places and highlights its buttons by this table,
// the asset maker keeps the menu's picture clear of them and the bench's floor draws them.

/// The main menu's background and sounds: the menu music, and the click of every move.
inline constexpr Stage MenuStage{MenuBackgroundSlot, MenuMusicFile, ClickSoundFile, false};

/// One button of the main menu: its sheet and place, and the screen choice that Return on it gives,
/// which is also the highlight's value while it stands on the button.
struct MenuButton
{
    Placement placement;
    std::int8_t choice;
};

/// The buttons from the top, stacked on the right-hand side 40 pixels apart. There is no online
/// game, so the online button names no screen.
inline constexpr MenuButton MenuButtons[] = {
    {{OnePlayerButtonSlot, LookColumns, 460.f, 250.f}, ChoiceOf(ScreenKind::OnePlayerMatch)},
    {{TwoPlayerButtonSlot, LookColumns, 460.f, 290.f}, ChoiceOf(ScreenKind::TwoPlayerMatch)},
    {{OnlineButtonSlot, LookColumns, 460.f, 330.f}, NoScreenChoice},
    {{OptionsButtonSlot, LookColumns, 460.f, 370.f}, ChoiceOf(ScreenKind::Options)}};

/// The number of buttons.
inline constexpr std::size_t MenuButtonCount = std::size(MenuButtons);

/// \brief Whether each button's choice is one more than the choice of the button above it.
constexpr bool ChoicesFollowEachOther()
{
    for (std::size_t button = 1; button < MenuButtonCount; ++button)
        if (MenuButtons[button].choice != MenuButtons[0].choice + static_cast<int>(button))
            return false;
    return true;
}

// Up and Down step the highlight's value by one between the top and the bottom button's, and Return
// hands it on as the choice: so the choices must follow each other from the top for every value to
// stand on its own button.
static_assert(ChoicesFollowEachOther(), "the buttons' choices follow each other from the top");

/// The highlight's value on the top button, where a new menu puts it.
inline constexpr std::int8_t TopButtonChoice = MenuButtons[0].choice;

/// The highlight's value on the bottom button.
inline constexpr std::int8_t BottomButtonChoice = MenuButtons[MenuButtonCount - 1].choice;

#endif
