#ifndef TAVORIN_MENUS_OPTIONSLAYOUT_HPP
#define TAVORIN_MENUS_OPTIONSLAYOUT_HPP

#include "assets/AssetPaths.hpp"
#include "framework/Placement.hpp"
#include "framework/ScreenKind.hpp"
#include "framework/Stage.hpp"
#include "menus/MenuLooks.hpp"
#include "menus/VolumeSetting.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>

// The options screen as it stands on screen and what each of its rows does. The screen places,
// highlights and steers its rows by this table, the asset maker keeps the menu's picture clear of
// them and the bench's floor draws them.

/// The options screen's background and sounds: no music, and the click of every move and change.
inline constexpr Stage OptionsStage{MenuBackgroundSlot, nullptr, ClickSoundFile, false};

// The rows' values. Return hands the highlighted row's value on as the next screen choice on every
// row, not only on Back, so each row's value is the choice of the screen that Return on it leads to.

/// Return on Back gives the main menu.
inline constexpr std::int8_t BackRow = ChoiceOf(ScreenKind::Menu);

/// Return on Controls starts a one-player match.
inline constexpr std::int8_t ControlsRow = ChoiceOf(ScreenKind::OnePlayerMatch);

/// Return on Music starts a two-player match.
inline constexpr std::int8_t MusicRow = ChoiceOf(ScreenKind::TwoPlayerMatch);

/// Return on Sound names no screen, which gives the main menu.
inline constexpr std::int8_t SoundRow = NoScreenChoice;

/// Return on Anti-aliasing gives a new options screen, every setting back at its start.
inline constexpr std::int8_t AntialiasingRow = ChoiceOf(ScreenKind::Options);

/// What Left and Right change on a row.
enum class RowSetting
{
    None,
    MusicVolume,
    SoundVolume,
    Antialiasing
};

/// One row: its value, its label, and on a row with a setting what the setting is and where its
/// sprite stands beside the label.
struct OptionsRow
{
    std::int8_t value;
    Placement label;
    RowSetting setting;
    Placement settingSprite;  ///< not shown on a row without a setting
};

/// The rows from the top of the screen, 40 pixels apart. The anti-aliasing value's two columns are
/// its two levels; the volume bars' columns are their fill levels.
inline constexpr OptionsRow OptionsRows[] = {
    {ControlsRow, {ControlsLabelSlot, LookColumns, 390.f, 200.f}, RowSetting::None, {}},
    {MusicRow,
     {MusicLabelSlot, LookColumns, 390.f, 240.f},
     RowSetting::MusicVolume,
     {VolumeBarSlot, VolumeBarColumns, 540.f, 240.f}},
    {SoundRow,
     {SoundLabelSlot, LookColumns, 390.f, 280.f},
     RowSetting::SoundVolume,
     {VolumeBarSlot, VolumeBarColumns, 540.f, 280.f}},
    {AntialiasingRow,
     {AntialiasingLabelSlot, LookColumns, 390.f, 320.f},
     RowSetting::Antialiasing,
     {AntialiasingValueSlot, LookColumns, 561.f, 326.f}},
    {BackRow, {BackButtonSlot, LookColumns, 390.f, 360.f}, RowSetting::None, {}}};

/// The number of rows.
inline constexpr std::size_t OptionsRowCount = std::size(OptionsRows);

/// The index in OptionsRows of Back, whose sprites stand for a value that names no row.
inline constexpr std::size_t BackRowIndex = OptionsRowCount - 1;
static_assert(OptionsRows[BackRowIndex].value == BackRow, "Back is the bottom row");

/// The lowest and the highest row value: Up and Down step the highlight's value by one between them.
inline constexpr std::int8_t LowestRow = BackRow;
inline constexpr std::int8_t HighestRow = AntialiasingRow;

/// \brief Whether every value from LowestRow to HighestRow names exactly one row, and no row has another.
constexpr bool EachValueNamesOneRow()
{
    if (OptionsRowCount != static_cast<std::size_t>(HighestRow - LowestRow + 1))
        return false;
    for (int value = LowestRow; value <= HighestRow; ++value)
    {
        std::size_t rows = 0;
        for (const OptionsRow& row : OptionsRows)
            rows += row.value == value ? 1 : 0;
        if (rows != 1)
            return false;
    }
    return true;
}
static_assert(EachValueNamesOneRow(), "the highlight stands on a row at every value it takes");

/// The highlight's value on a new options screen.
inline constexpr std::int8_t OptionsStartRow = ControlsRow;

#endif
