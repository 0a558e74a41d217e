#include "menus/OptionsScreen.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

namespace
{
constexpr int BackgroundSlot = 1;
constexpr int AntialiasingLabelSlot = 10;
constexpr int AntialiasingValueSlot = 11;
constexpr int BackSlot = 12;
constexpr int ControlsSlot = 13;
constexpr int MusicSlot = 14;
constexpr int SoundSlot = 15;
constexpr int VolumeBarSlot = 16;

const char* const ClickPath = "./ressources/effect/menu.wav";

// The rows' cursor values; on screen they stand Controls, Music, Sound, Anti-aliasing, Back.
constexpr std::int8_t BackRow = 0;
constexpr std::int8_t ControlsRow = 1;
constexpr std::int8_t MusicRow = 2;
constexpr std::int8_t SoundRow = 3;
constexpr std::int8_t AntialiasingRow = 4;

constexpr std::uint8_t LowAntialiasing = 8;
constexpr std::uint8_t HighAntialiasing = 16;
constexpr std::uint8_t FullVolume = 100;
constexpr std::int8_t VolumeStep = 4;

constexpr std::int8_t NormalLook = 0;
constexpr std::int8_t LowestFill = 0;
constexpr std::int8_t HighlightedLook = 1;
constexpr std::int8_t LabelColumns = 2;
constexpr std::int8_t BarColumns = 5;

// Each volume above one of these shows one more fill level of its bar.
constexpr std::uint8_t BarThresholds[] = {24, 49, 74, 99};

// Steps a volume when the result stays within 0 to 100; a negative result, taken as unsigned, is
// out of range too. Tells whether the volume changed.
bool StepVolume(std::uint8_t& volume, std::int8_t step)
{
    const int next = volume + step;
    if (static_cast<unsigned>(next) > FullVolume)
        return false;
    volume = static_cast<std::uint8_t>(next);
    return true;
}

// Shows a volume's fill level: the first column, then one further for every threshold it exceeds.
void ShowVolume(SheetSprite& bar, std::uint8_t volume)
{
    bar.SetColumn(LowestFill);
    for (std::uint8_t threshold : BarThresholds)
    {
        if (volume <= threshold)
            break;
        bar.NextColumn();
    }
}
}

OptionsScreen::OptionsScreen(const sf::Texture* imageTable)
    : Screen(imageTable[BackgroundSlot]),
      cursor(ControlsRow),
      antialiasing(LowAntialiasing),
      musicVolume(FullVolume),
      soundVolume(FullVolume)
{
    // The sounds start at full volume, which is what the volume settings start at.
    LoadEffect(ClickPath);
    struct Element
    {
        SheetSprite& sprite;
        int slot;
        sf::Vector2f position;
        std::int8_t columns;
    };
    const Element elements[] = {{controlsLabel, ControlsSlot, {390.f, 200.f}, LabelColumns},
                                {musicLabel, MusicSlot, {390.f, 240.f}, LabelColumns},
                                {soundLabel, SoundSlot, {390.f, 280.f}, LabelColumns},
                                {antialiasingLabel, AntialiasingLabelSlot, {390.f, 320.f}, LabelColumns},
                                {backButton, BackSlot, {390.f, 360.f}, LabelColumns},
                                {antialiasingValue, AntialiasingValueSlot, {561.f, 326.f}, LabelColumns},
                                {musicVolumeBar, VolumeBarSlot, {540.f, 240.f}, BarColumns},
                                {soundVolumeBar, VolumeBarSlot, {540.f, 280.f}, BarColumns}};
    for (const Element& element : elements)
    {
        element.sprite.Init(&imageTable[element.slot], true, element.position, "");
        element.sprite.SetGrid(1, element.columns);
    }
}

bool OptionsScreen::HandleEvent(sf::RenderWindow& window, sf::Event event, std::int8_t& screenChoice)
{
    if (!window.pollEvent(event))
        return false;
    return React(event, screenChoice);
}

bool OptionsScreen::React(const sf::Event& event, std::int8_t& screenChoice)
{
    if (event.type == sf::Event::Closed)
        EndGame();
    if (event.type != sf::Event::KeyPressed)
        return false;
    switch (event.key.code)
    {
    case sf::Keyboard::Escape:
        EndGame();
    case sf::Keyboard::Return:
        // Every row hands its own number on, not only Back.
        screenChoice = cursor;
        return true;
    case sf::Keyboard::Up:
        MoveCursor(-1);
        return false;
    case sf::Keyboard::Down:
        MoveCursor(+1);
        return false;
    case sf::Keyboard::Left:
        ChangeRowSetting(LowAntialiasing, -VolumeStep);
        return false;
    case sf::Keyboard::Right:
        ChangeRowSetting(HighAntialiasing, VolumeStep);
        return false;
    default:
        return false;
    }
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
    switch (cursor)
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
    ShowVolume(musicVolumeBar, musicVolume);
    ShowVolume(soundVolumeBar, soundVolume);
}

void OptionsScreen::DrawVolumeBars(sf::RenderWindow& window) const
{
    musicVolumeBar.DrawTo(window);
    soundVolumeBar.DrawTo(window);
}

void OptionsScreen::MoveCursor(std::int8_t step)
{
    // The click sounds on every move, also on one that wraps.
    PlayEffect();
    const int next = cursor + step;
    if (next >= BackRow && next <= AntialiasingRow)
        cursor = static_cast<std::int8_t>(next);
    else if (next < BackRow)
        cursor = AntialiasingRow;
    else
        cursor = BackRow;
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
    switch (cursor)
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

std::int8_t OptionsScreen::GetCursor() const
{
    return cursor;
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

const SheetSprite& OptionsScreen::GetControlsLabel() const
{
    return controlsLabel;
}

const SheetSprite& OptionsScreen::GetMusicLabel() const
{
    return musicLabel;
}

const SheetSprite& OptionsScreen::GetSoundLabel() const
{
    return soundLabel;
}

const SheetSprite& OptionsScreen::GetAntialiasingLabel() const
{
    return antialiasingLabel;
}

const SheetSprite& OptionsScreen::GetBackButton() const
{
    return backButton;
}

const SheetSprite& OptionsScreen::GetAntialiasingValue() const
{
    return antialiasingValue;
}

const SheetSprite& OptionsScreen::GetMusicVolumeBar() const
{
    return musicVolumeBar;
}

const SheetSprite& OptionsScreen::GetSoundVolumeBar() const
{
    return soundVolumeBar;
}
