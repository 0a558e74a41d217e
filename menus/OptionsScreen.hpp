#ifndef TAVORIN_MENUS_OPTIONSSCREEN_HPP
#define TAVORIN_MENUS_OPTIONSSCREEN_HPP

#include "framework/SheetSprite.hpp"
#include "menus/CursorScreen.hpp"
#include "menus/OptionsLayout.hpp"
#include "series/SfmlSeries.hpp"

#include <array>
#include <cstdint>

namespace sf
{
class RenderWindow;
class Texture;
}

/// The options screen: five rows under a highlight moved with Up and Down, music and sound volume
/// and anti-aliasing changed with Left and Right, and Return to leave. Its settings live only as
/// long as the screen: nothing else in the game reads them.
class OptionsScreen : public CursorScreen
{
public:
    /// What one row shows: its label and, on a row that changes a setting, the setting's sprite.
    struct Row
    {
        const SheetSprite& label;    ///< the row's name, highlighted with the row
        const SheetSprite* setting;  ///< the volume bar or the anti-aliasing value; null on Controls and Back
    };

    /// \brief Builds the screen over the image table with every setting at its initial value; it has no music.
    explicit OptionsScreen(const sf::Texture* imageTable);

    /// \brief Takes at most one event from the window and reacts to it; true when the screen is finished.
    bool HandleEvent(sf::RenderWindow& window, WindowEvent event, std::int8_t& screenChoice);

    /// \brief Reacts to one event; on Return writes the highlighted row to screenChoice and returns true.
    bool React(const WindowEvent& event, std::int8_t& screenChoice);

    /// \brief Draws the background, then each row's label and setting, and shows the frame.
    void Draw(sf::RenderWindow& window);

    /// \brief Chooses the cell of every element: the highlighted row, the anti-aliasing value, the bars' fill.
    void SelectCells();

    /// \brief Sets the anti-aliasing level, with a click only when it really changes.
    void SetAntialiasing(std::uint8_t level);

    /// \brief Steps the music volume and the music's own volume, with a click; a step out of 0 to 100 is refused.
    void ChangeMusicVolume(std::int8_t step);

    /// \brief Steps the sound volume and the click's own volume, then clicks; a step out of 0 to 100 is refused.
    void ChangeSoundVolume(std::int8_t step);

    /// \brief The anti-aliasing level, 8 or 16.
    std::uint8_t GetAntialiasing() const;

    /// \brief The music volume setting, 0 to 100.
    std::uint8_t GetMusicVolumeSetting() const;

    /// \brief The sound volume setting, 0 to 100.
    std::uint8_t GetSoundVolumeSetting() const;

    /// \brief The sprites of the row with the given value; a value that names no row gives Back's.
    Row GetRow(std::int8_t row) const;

private:
    /// \brief Left or Right on the highlighted row: the level for Anti-aliasing, the step for a volume.
    void ChangeRowSetting(std::uint8_t antialiasingLevel, std::int8_t volumeStep);

    /// \brief The column that a setting's sprite shows, on its row highlighted or not.
    std::int8_t SettingColumn(RowSetting setting, bool highlighted) const;

    std::uint8_t antialiasing;
    std::uint8_t musicVolume;
    std::uint8_t soundVolume;
    std::array<SheetSprite, OptionsRowCount> labels;    ///< from the top, as OptionsRows places them
    std::array<SheetSprite, OptionsRowCount> settings;  ///< beside their labels; unused on a row without a setting
};

#endif
