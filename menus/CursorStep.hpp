#ifndef TAVORIN_MENUS_CURSORSTEP_HPP
#define TAVORIN_MENUS_CURSORSTEP_HPP

#include <cstdint>

/// The step that Up moves a menu cursor by.
constexpr std::int8_t UpStep = -1;

/// The step that Down moves a menu cursor by.
constexpr std::int8_t DownStep = +1;

/// \brief Moves a menu cursor by step within first to last; a move past one end lands on the other.
std::int8_t StepCursor(std::int8_t cursor, std::int8_t step, std::int8_t first, std::int8_t last);

#endif
