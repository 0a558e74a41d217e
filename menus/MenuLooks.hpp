#ifndef TAVORIN_MENUS_MENULOOKS_HPP
#define TAVORIN_MENUS_MENULOOKS_HPP

#include <cstdint>

/// The rows of every sheet that the menus cut: a cell is picked by its column alone.
constexpr std::int8_t SheetRows = 1;

/// The columns of a button's or an options row's sheet: its normal look, then its look under the highlight.
constexpr std::int8_t LookColumns = 2;

/// The column of an item's normal look.
constexpr std::int8_t NormalLook = 0;

/// The column of an item's look under the highlight.
constexpr std::int8_t HighlightedLook = 1;

#endif
