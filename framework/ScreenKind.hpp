#ifndef TAVORIN_FRAMEWORK_SCREENKIND_HPP
#define TAVORIN_FRAMEWORK_SCREENKIND_HPP

#include <cstdint>

/// The screens that a screen choice can name, by the choice's value. The screen loop builds the
/// screen that the choice names; the main menu and the options screen write their cursor as the
/// choice when they end, so their buttons and rows take these values.
enum class ScreenKind : std::int8_t
{
    Menu = 0,
    OnePlayerMatch = 1,
    TwoPlayerMatch = 2,
    Options = 4
};

/// A choice that names no screen, so the loop answers it with a new main menu. The main menu's
/// online button writes it (there is no online game), and so does Return on the options' Sound row.
constexpr std::int8_t NoScreenChoice = 3;

/// \brief The screen choice that names a kind of screen.
constexpr std::int8_t ChoiceOf(ScreenKind kind)
{
    return static_cast<std::int8_t>(kind);
}

#endif
