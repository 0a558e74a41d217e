#include "menus/OptionsScreen.hpp"

#include "framework/AssetPaths.hpp"
#include "menus/MenuIntent.hpp"
#include "menus/MenuLooks.hpp"
#include "menus/VolumeSetting.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

namespace
{
constexpr std::uint8_t LowAntialiasing = 8;
constexpr std::uint8_t HighAntialiasing = 16;
}

OptionsScreen::OptionsScreen(const sf::Texture* imageTable)
    : CursorScreen(imageTable[MenuBackgroundSlot], {BackRow, AntialiasingRow}, ControlsRow),
      antialiasing(LowAntialiasing),
      musicVolume(FullVolume),
      soundVolume(FullVolume)
{
    // The sounds start at full volume, which is what the volume settings start at.
    LoadEffect(AssetPath(ClickSoundFile));
    struct Element
    {
        SheetSprite& sprite;
        ImageSlot slot;
        sf::Vector2f position;
        std::int8_t columns;
    };
    // The anti-aliasing value's two columns are its two levels.
    const Element elements[] = {{controlsLabel, ControlsLabelSlot, {390.f, 200.f}, LookColumns},
                                {musicLabel, MusicLabelSlot, {390.f, 240.f}, LookColumns},
                                {soundLabel, SoundLabelSlot, {390.f, 280.f}, LookColumns},
                                {antialiasingLabel, AntialiasingLabelSlot, {390.f, 320.f}, LookColumns},
                                {backButton, BackButtonSlot, {390.f, 360.f}, LookColumns},
                                {antialiasingValue, AntialiasingValueSlot, {561.f, 326.f}, LookColumns},
                                {musicVolumeBar, VolumeBarSlot, {540.f, 240.f}, VolumeBarColumns},
                                {soundVolumeBar, VolumeBarSlot, {540.f, 280.f}, VolumeBarColumns}};
    for (const Element& element : elements)
    {
        element.sprite.Init(&imageTable[element.slot], true, element.position, "");
        element.sprite.SetGrid(SheetRows, element.columns);
    }
}

bool OptionsScreen::HandleEvent(sf::RenderWindow& window, WindowEvent event, std::int8_t& screenChoice)
{
    return PollWindowEvent(window, event) && React(event, screenChoice);
}

bool OptionsScreen::React(const WindowEvent& event, std::int8_t& screenChoice)
{
    const MenuIntent intent = ReadMenuIntent(event);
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
    const SheetSprite* const elements[] = {&controlsLabel, &musicLabel,        &soundLabel,
                                           &backButton,    &antialiasingLabel, &antialiasingValue};
    for (const SheetSprite* element : elements)
        element->DrawTo(window);
    DrawVolumeBars(window);
    ShowFrame(window);
}

void OptionsScreen::SelectCells()
{
    SheetSprite* const elements[] = {&controlsLabel,     &musicLabel,        &soundLabel,     &backButton,
                                     &antialiasingLabel, &antialiasingValue, &musicVolumeBar, &soundVolumeBar};
    for (SheetSprite* element : elements)
        element->SetColumn(NormalLook);
    switch (GetCursor())
    {
    case BackRow:
        backButton.SetColumn(HighlightedLook);
        break;
    case ControlsRow:
        controlsLabel.SetColumn(HighlightedLook);
        break;
    case MusicRow:
        musicLabel.SetColumn(HighlightedLook);
        break;
    case SoundRow:
        soundLabel.SetColumn(HighlightedLook);
        break;
    case AntialiasingRow:
        // The level shows its second look only while its row is highlighted.
        antialiasingLabel.SetColumn(HighlightedLook);
        antialiasingValue.SetColumn(antialiasing == LowAntialiasing ? NormalLook : HighlightedLook);
        break;
    default:
        break;
    }
    musicVolumeBar.SetColumn(VolumeBarColumn(musicVolume));
    soundVolumeBar.SetColumn(VolumeBarColumn(soundVolume));
}

void OptionsScreen::DrawVolumeBars(sf::RenderWindow& window) const
{
    musicVolumeBar.DrawTo(window);
    soundVolumeBar.DrawTo(window);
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
    switch (GetCursor())
    {
    case MusicRow:
        ChangeMusicVolume(volumeStep);
        break;
    case SoundRow:
        ChangeSoundVolume(volumeStep);
        break;
    case AntialiasingRow:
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
    switch (row)
    {
    case ControlsRow:
        return {controlsLabel, nullptr};
    case MusicRow:
        return {musicLabel, &musicVolumeBar};
    case SoundRow:
        return {soundLabel, &soundVolumeBar};
    case AntialiasingRow:
        return {antialiasingLabel, &antialiasingValue};
    default:
        return {backButton, nullptr};
    }
}
