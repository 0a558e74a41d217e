#ifndef TAVORIN_MENUS_OPTIONSSCREEN_HPP
#define TAVORIN_MENUS_OPTIONSSCREEN_HPP

#include "framework/Screen.hpp"
#include "framework/SheetSprite.hpp"

#include <SFML/Window/Event.hpp>

#include <cstdint>

namespace sf
{
class RenderWindow;
class Texture;
}

/// The options screen: five rows under a highlight moved with Up and Down, music and sound volume
/// and anti-aliasing changed with Left and Right, and Return to leave. Its settings live only as
/// long as the screen: nothing else in the game reads them.
class OptionsScreen : public Screen
{
public:
    /// \brief Builds the screen over the image table with every setting at its initial value; it has no music.
    explicit OptionsScreen(const sf::Texture* imageTable);

    /// \brief Takes at most one event from the window and reacts to it; true when the screen is finished.
    bool HandleEvent(sf::RenderWindow& window, sf::Event event, std::int8_t& screenChoice);

    /// \brief Reacts to one event; on Return writes the highlighted row to screenChoice and returns true.
    bool React(const sf::Event& event, std::int8_t& screenChoice);

    /// \brief Draws the background, the rows, the anti-aliasing value and the volume bars, and shows the frame.
    void Draw(sf::RenderWindow& window);

    /// \brief Chooses the cell of every element: the highlighted row, the anti-aliasing value, the bars' fill.
    void SelectCells();

    /// \brief Draws the music bar, then the sound bar.
    void DrawVolumeBars(sf::RenderWindow& window) const;

    /// \brief Clicks and moves the highlight by one row, wrapping at both ends.
    void MoveCursor(std::int8_t step);

    /// \brief Sets the anti-aliasing level, with a click only when it really changes.
    void SetAntialiasing(std::uint8_t level);

    /// \brief Steps the music volume and the music's own volume, with a click; a step out of 0 to 100 is refused.
    void ChangeMusicVolume(std::int8_t step);

    /// \brief Steps the sound volume and the click's own volume, then clicks; a step out of 0 to 100 is refused.
    void ChangeSoundVolume(std::int8_t step);

    /// \brief The highlighted row: 1 Controls, 2 Music, 3 Sound, 4 Anti-aliasing, 0 Back.
    std::int8_t GetCursor() const;

    /// \brief The anti-aliasing level, 8 or 16.
    std::uint8_t GetAntialiasing() const;

    /// \brief The music volume setting, 0 to 100.
    std::uint8_t GetMusicVolumeSetting() const;

    /// \brief The sound volume setting, 0 to 100.
    std::uint8_t GetSoundVolumeSetting() const;

    /// \brief The Controls row's label.
    const SheetSprite& GetControlsLabel() const;

    /// \brief The Music row's label.
    const SheetSprite& GetMusicLabel() const;

    /// \brief The Sound row's label.
    const SheetSprite& GetSoundLabel() const;

    /// \brief The Anti-aliasing row's label.
    const SheetSprite& GetAntialiasingLabel() const;

    /// \brief The Back row's button.
    const SheetSprite& GetBackButton() const;

    /// \brief The anti-aliasing level shown beside its label.
    const SheetSprite& GetAntialiasingValue() const;

    /// \brief The music volume's bar.
    const SheetSprite& GetMusicVolumeBar() const;

    /// \brief The sound volume's bar.
    const SheetSprite& GetSoundVolumeBar() const;

private:
    /// \brief Left or Right on the highlighted row: the level for Anti-aliasing, the step for a volume.
    void ChangeRowSetting(std::uint8_t antialiasingLevel, std::int8_t volumeStep);

    std::int8_t cursor;
    std::uint8_t antialiasing;
    std::uint8_t musicVolume;
    std::uint8_t soundVolume;
    SheetSprite antialiasingLabel;
    SheetSprite antialiasingValue;
    SheetSprite backButton;
    SheetSprite controlsLabel;
    SheetSprite musicLabel;
    SheetSprite soundLabel;
    SheetSprite musicVolumeBar;
    SheetSprite soundVolumeBar;
};

#endif
