/*
 * Builds the three screen layouts from the tables of the menus and the match, each once at its
 * first use and kept as a function-local static, so the references handed out stay valid while the
 * program runs. Named chooses among them by name, and MakeSprites turns a layout's cells into
 * sprites.
 */
#include "bench/Layout.hpp"

#include "framework/Screen.hpp"
#include "match/MatchLayout.hpp"
#include "menus/MenuLayout.hpp"
#include "menus/MenuLooks.hpp"
#include "menus/OptionsLayout.hpp"
#include "menus/VolumeSetting.hpp"

#include <stdexcept>

namespace
{
// The column that a setting's sprite shows on a new options screen, its row not highlighted: the
// volumes start full and the anti-aliasing value in its normal look.
std::int8_t NewSettingColumn(RowSetting setting)
{
    return setting == RowSetting::Antialiasing ? NormalLook : VolumeBarColumn(FullVolume);
}
}

const Layout& Layout::Menu()
{
    static const Layout menu = [] {
        Layout layout{"menu", MenuStage, {}};
        for (const MenuButton& button : MenuButtons)
            layout.cells.push_back({button.placement, button.choice == TopButtonChoice ? HighlightedLook : NormalLook});
        return layout;
    }();
    return menu;
}

const Layout& Layout::Options()
{
    static const Layout options = [] {
        Layout layout{"options", OptionsStage, {}};
        for (const OptionsRow& row : OptionsRows)
        {
            layout.cells.push_back({row.label, row.value == OptionsStartRow ? HighlightedLook : NormalLook});
            // A row with a setting adds two cells, its label and then the setting's sprite; a row
            // without one adds its label alone.
            if (row.setting != RowSetting::None)
                layout.cells.push_back({row.settingSprite, NewSettingColumn(row.setting)});
        }
        return layout;
    }();
    return options;
}

const Layout& Layout::Match()
{
    static const Layout match{"match", MatchStage, {{LeftPaddleStart, 0}, {RightPaddleStart, 0}, {BallStart, 0}}};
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
    // An sf::Sprite refers to its texture without copying it, so the image table must outlive the
    // sprites.
    std::vector<sf::Sprite> sprites{sf::Sprite(imageTable[stage.background])};
    for (const Cell& cell : cells)
    {
        const sf::Texture& picture = imageTable[cell.placement.slot];
        // The cells of a sheet are equally wide: a 300-pixel picture with 3 columns gives 100, so
        // column 2 starts at pixel 200.
        const int width = static_cast<int>(picture.getSize().x) / cell.placement.columns;
        sf::Sprite sprite(picture,
                          sf::IntRect({cell.column * width, 0}, {width, static_cast<int>(picture.getSize().y)}));
        sprite.setPosition({cell.placement.left, cell.placement.top});
        sprites.push_back(sprite);
    }
    return sprites;
}
