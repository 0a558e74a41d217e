/*
 * Runs the options screen by the OptionsRows table, which says what stands on each row and what
 * Left and Right change there. React passes those two keys to ChangeRowSetting, which calls the
 * change method of the highlighted row's setting, and then hands every intent to ReactAsMenu. Draw
 * calls SelectCells first, so the sprites follow the cursor and settings of that moment. The
 * sprite arrays share the table's index, while the cursor holds a row's value.
 */
#include "menus/OptionsScreen.hpp"

#include "assets/AssetPaths.hpp"
#include "menus/MenuIntent.hpp"
#include "menus/MenuLooks.hpp"
#include "menus/VolumeSetting.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

namespace
{
constexpr std::uint8_t LowAntialiasing = 8;
constexpr std::uint8_t HighAntialiasing = 16;

// The index in OptionsRows of the row with the given value; a value that names no row gives Back's.
std::size_t RowIndex(std::int8_t value)
{
    // A row's value is not its index: Back has the lowest value but the last index, so the row has
    // to be searched for.
    for (std::size_t row = 0; row < OptionsRowCount; ++row)
        if (OptionsRows[row].value == value)
            return row;
    return BackRowIndex;
}
}

OptionsScreen::OptionsScreen(const sf::Texture* imageTable)
    : CursorScreen(imageTable[OptionsStage.background], {LowestRow, HighestRow}, OptionsStartRow),
      antialiasing(LowAntialiasing),
      musicVolume(FullVolume),
      soundVolume(FullVolume)
{
    // The sounds start at full volume, which is what the volume settings start at.
    LoadEffect(AssetPath(OptionsStage.effectFile));
    for (std::size_t row = 0; row < OptionsRowCount; ++row)
    {
        // A row without a setting has an empty placement in the table, so its sprite in settings
        // is left unplaced; Draw and SelectCells skip it by the same test.
        PlaceItem(labels[row], imageTable, OptionsRows[row].label);
        if (OptionsRows[row].setting != RowSetting::None)
            PlaceItem(settings[row], imageTable, OptionsRows[row].settingSprite);
    }
}

bool OptionsScreen::HandleEvent(sf::RenderWindow& window, WindowEvent event, std::int8_t& screenChoice)
{
    return PollWindowEvent(window, event) && React(event, screenChoice);
}

bool OptionsScreen::React(const WindowEvent& event, std::int8_t& screenChoice)
{
    const MenuIntent intent = ReadMenuIntent(event);
    // Both possible changes are passed along, as the row decides which one counts: on
    // Anti-aliasing Left sets 8 and Right 16, on a volume they step by -4 and +4.
    if (intent == MenuIntent::Left)
        ChangeRowSetting(LowAntialiasing, -VolumeStep);
    else if (intent == MenuIntent::Right)
        ChangeRowSetting(HighAntialiasing, VolumeStep);
    return ReactAsMenu(intent, screenChoice);
}

void OptionsScreen::Draw(sf::RenderWindow& window)
{
    DrawBackground(window);
    SelectCells();
    for (std::size_t row = 0; row < OptionsRowCount; ++row)
    {
        labels[row].DrawTo(window);
        if (OptionsRows[row].setting != RowSetting::None)
            settings[row].DrawTo(window);
    }
    ShowFrame(window);
}

void OptionsScreen::SelectCells()
{
    for (std::size_t row = 0; row < OptionsRowCount; ++row)
    {
        const bool highlighted = OptionsRows[row].value == GetCursor();
        labels[row].SetColumn(highlighted ? HighlightedLook : NormalLook);
        if (OptionsRows[row].setting != RowSetting::None)
            settings[row].SetColumn(SettingColumn(OptionsRows[row].setting, highlighted));
    }
}

std::int8_t OptionsScreen::SettingColumn(RowSetting setting, bool highlighted) const
{
    switch (setting)
    {
    // The volume bars ignore the highlight: at 76 a bar shows column 3 either way, as 76 is above
    // 24, 49 and 74 but not above 99.
    case RowSetting::MusicVolume:
        return VolumeBarColumn(musicVolume);
    case RowSetting::SoundVolume:
        return VolumeBarColumn(soundVolume);
    case RowSetting::Antialiasing:
        // The level shows its second look only while its row is highlighted.
        return highlighted && antialiasing == HighAntialiasing ? HighlightedLook : NormalLook;
    default:
        return NormalLook;
    }
}

void OptionsScreen::SetAntialiasing(std::uint8_t level)
{
    if (antialiasing == level)
        return;
    PlayEffect();
    antialiasing = level;
}

void OptionsScreen::ChangeMusicVolume(std::int8_t step)
{
    // A refused step returns before the click: at 0 a step of -4 changes nothing and is silent.
    if (!StepVolume(musicVolume, step))
        return;
    // The music is never opened here, so only the click is heard.
    SetMusicVolume(musicVolume);
    PlayEffect();
}

void OptionsScreen::ChangeSoundVolume(std::int8_t step)
{
    if (!StepVolume(soundVolume, step))
        return;
    // The click of this very change already sounds at the new volume.
    SetEffectVolume(soundVolume);
    PlayEffect();
}

void OptionsScreen::ChangeRowSetting(std::uint8_t antialiasingLevel, std::int8_t volumeStep)
{
    switch (OptionsRows[RowIndex(GetCursor())].setting)
    {
    case RowSetting::MusicVolume:
        ChangeMusicVolume(volumeStep);
        break;
    case RowSetting::SoundVolume:
        ChangeSoundVolume(volumeStep);
        break;
    case RowSetting::Antialiasing:
        SetAntialiasing(antialiasingLevel);
        break;
    default:
        break;
    }
}

std::uint8_t OptionsScreen::GetAntialiasing() const
{
    return antialiasing;
}

std::uint8_t OptionsScreen::GetMusicVolumeSetting() const
{
    return musicVolume;
}

std::uint8_t OptionsScreen::GetSoundVolumeSetting() const
{
    return soundVolume;
}

OptionsScreen::Row OptionsScreen::GetRow(std::int8_t row) const
{
    // The Row refers to this screen's own sprites, so it must not outlive the screen, and it shows
    // the columns that SelectCells last set.
    const std::size_t index = RowIndex(row);
    return {labels[index], OptionsRows[index].setting != RowSetting::None ? &settings[index] : nullptr};
}
