#include "bench/Layout.hpp"

#include <stdexcept>

// Places, cells and sounds as the game's screens have them (menus/, match/), copied here so the
// floor shows and plays the same without any of the game's screen code.

const Layout& Layout::Menu()
{
    static const Layout menu{"menu",
                             MenuBackgroundSlot,
                             {{OnePlayerButtonSlot, {460.f, 250.f}, 2, 1},
                              {TwoPlayerButtonSlot, {460.f, 290.f}, 2, 0},
                              {OnlineButtonSlot, {460.f, 330.f}, 2, 0},
                              {OptionsButtonSlot, {460.f, 370.f}, 2, 0}},
                             MenuMusicFile,
                             ClickSoundFile,
                             false};
    return menu;
}

const Layout& Layout::Options()
{
    static const Layout options{"options",
                                MenuBackgroundSlot,
                                {{ControlsLabelSlot, {390.f, 200.f}, 2, 1},
                                 {MusicLabelSlot, {390.f, 240.f}, 2, 0},
                                 {SoundLabelSlot, {390.f, 280.f}, 2, 0},
                                 {BackButtonSlot, {390.f, 360.f}, 2, 0},
                                 {AntialiasingLabelSlot, {390.f, 320.f}, 2, 0},
                                 {AntialiasingValueSlot, {561.f, 326.f}, 2, 0},
                                 {VolumeBarSlot, {540.f, 240.f}, 5, 4},
                                 {VolumeBarSlot, {540.f, 280.f}, 5, 4}},
                                nullptr,
                                ClickSoundFile,
                                false};
    return options;
}

const Layout& Layout::Match()
{
    static const Layout match{
        "match",
        MatchBackgroundSlot,
        {{PaddleSlot, {5.f, 215.f}, 1, 0}, {PaddleSlot, {625.f, 215.f}, 1, 0}, {BallSlot, {320.f, 240.f}, 1, 0}},
        BattleMusicFile,
        BeginSoundFile,
        true};
    return match;
}

const Layout& Layout::Named(const std::string& name)
{
    for (const Layout* layout : {&Menu(), &Options(), &Match()})
        if (layout->name == name)
            return *layout;
    throw std::invalid_argument("no screen called " + name);
}

std::vector<sf::Sprite> Layout::MakeSprites(const ImageTable& imageTable) const
{
    std::vector<sf::Sprite> sprites{sf::Sprite(imageTable[backgroundSlot])};
    for (const Cell& cell : cells)
    {
        const sf::Texture& picture = imageTable[cell.slot];
        const int width = static_cast<int>(picture.getSize().x) / cell.columns;
        sf::Sprite sprite(picture,
                          sf::IntRect({cell.column * width, 0}, {width, static_cast<int>(picture.getSize().y)}));
        sprite.setPosition(cell.position);
        sprites.push_back(sprite);
    }
    return sprites;
}
