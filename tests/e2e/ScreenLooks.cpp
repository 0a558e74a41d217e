#include "ScreenLooks.hpp"

#include "FixtureAssets.hpp"

namespace ScreenLooks
{
namespace
{
using FixtureAssets::Picture;

// A point of both backgrounds that nothing on any screen covers.
constexpr int BackgroundX = 100;
constexpr int BackgroundY = 100;

// A top-left corner in the window.
struct Corner
{
    int left;
    int top;
};

// The buttons of the menu and the rows of the options stand 40 pixels apart.
constexpr int RowSpacing = 40;

// The menu's buttons from top to bottom, numbered as its highlight: 1 one player, 2 two players,
// 3 online, 4 options.
const Picture* const MenuButtons[] = {&FixtureAssets::OnePlayerButton, &FixtureAssets::TwoPlayerButton,
                                      &FixtureAssets::OnlineButton, &FixtureAssets::OptionsButton};
constexpr int MenuButtonCount = 4;
constexpr Corner FirstMenuButton{460, 250};

// The options rows from top to bottom: Controls, Music, Sound, Anti-aliasing, Back, whose cursor values
// are 1, 2, 3, 4 and 0.
const Picture* const OptionsRows[] = {&FixtureAssets::ControlsLabel, &FixtureAssets::MusicLabel,
                                      &FixtureAssets::SoundLabel, &FixtureAssets::AntialiasingLabel,
                                      &FixtureAssets::BackButton};
constexpr int OptionsRowCount = 5;
constexpr Corner FirstOptionsRow{390, 200};
constexpr int AntialiasingCursor = 4;

// The options' other elements: the anti-aliasing value beside its row, the volume bars beside theirs.
constexpr Corner AntialiasingValueCorner{561, 326};
constexpr Corner MusicBarCorner{540, 240};
constexpr Corner SoundBarCorner{540, 280};

Placed At(const Picture& picture, int column, Corner corner)
{
    return {&picture, column, corner.left, corner.top};
}

Placed MenuButton(int button, int column)
{
    return At(*MenuButtons[button - 1], column,
              {FirstMenuButton.left, FirstMenuButton.top + (button - 1) * RowSpacing});
}

Placed OptionsRow(int cursor, int column)
{
    // Cursor 0, Back, is the bottom row; the others stand in the order of their values.
    const int row = (cursor + OptionsRowCount - 1) % OptionsRowCount;
    return At(*OptionsRows[row], column, {FirstOptionsRow.left, FirstOptionsRow.top + row * RowSpacing});
}

ExpectedPixel CentreOf(const Placed& placed)
{
    const Picture& picture = *placed.picture;
    return {placed.left + picture.cellWidth / 2, placed.top + picture.cellHeight / 2,
            picture.cells[static_cast<std::size_t>(placed.column)]};
}

std::vector<ExpectedPixel> Showing(const Picture& background, const std::vector<Placed>& elements)
{
    std::vector<ExpectedPixel> pixels{{BackgroundX, BackgroundY, background.cells[0]}};
    for (const Placed& element : elements)
        pixels.push_back(CentreOf(element));
    return pixels;
}

sf::Color PixelOf(const sf::Image& window, int x, int y)
{
    return window.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
}

// The column of the element's picture whose colour the window shows at the centre of the element's place
// (whatever column the element names); none if it shows another colour.
std::optional<int> ShownColumn(const sf::Image& window, const Placed& element)
{
    const Picture& picture = *element.picture;
    const sf::Color shown = PixelOf(window, element.left + picture.cellWidth / 2, element.top + picture.cellHeight / 2);
    for (int column = 0; column < picture.columns; ++column)
        if (ShowsColour(shown, picture.cells[static_cast<std::size_t>(column)]))
            return column;
    return std::nullopt;
}

bool ShowsBackground(const sf::Image& window, const Picture& background)
{
    return window.getSize().x > BackgroundX && window.getSize().y > BackgroundY &&
           ShowsColour(PixelOf(window, BackgroundX, BackgroundY), background.cells[0]);
}

// The one item of count that the window shows highlighted (column 1) while all others show their normal
// look (column 0); item i is the element that elementOf(i) places.
template <typename ElementOf>
std::optional<int> SingleHighlight(const sf::Image& window, int first, int count, ElementOf elementOf)
{
    std::optional<int> highlighted;
    for (int item = first; item < first + count; ++item)
    {
        const std::optional<int> column = ShownColumn(window, elementOf(item));
        if (!column || (*column == 1 && highlighted))
            return std::nullopt;
        if (*column == 1)
            highlighted = item;
    }
    return highlighted;
}
}

std::vector<Placed> MenuElements(int highlighted)
{
    std::vector<Placed> buttons;
    for (int button = 1; button <= MenuButtonCount; ++button)
        buttons.push_back(MenuButton(button, button == highlighted ? 1 : 0));
    return buttons;
}

std::vector<Placed> OptionsElements(const OptionsLook& look)
{
    std::vector<Placed> elements;
    for (int cursor = 0; cursor < OptionsRowCount; ++cursor)
        elements.push_back(OptionsRow(cursor, cursor == look.cursor ? 1 : 0));
    elements.push_back(At(FixtureAssets::AntialiasingValue, look.antialiasingColumn, AntialiasingValueCorner));
    elements.push_back(At(FixtureAssets::VolumeBar, look.musicBarColumn, MusicBarCorner));
    elements.push_back(At(FixtureAssets::VolumeBar, look.soundBarColumn, SoundBarCorner));
    return elements;
}

std::vector<Placed> MatchStartElements()
{
    const Picture& paddle = FixtureAssets::Paddle;
    return {At(paddle, 0, {LeftPaddleColumn - paddle.cellWidth / 2, PaddleStartTop}),
            At(paddle, 0, {RightPaddleColumn - paddle.cellWidth / 2, PaddleStartTop})};
}

std::vector<ExpectedPixel> MenuShowing(int highlighted)
{
    return Showing(FixtureAssets::MenuBackground, MenuElements(highlighted));
}

std::vector<ExpectedPixel> OptionsShowing(const OptionsLook& look)
{
    return Showing(FixtureAssets::MenuBackground, OptionsElements(look));
}

std::vector<ExpectedPixel> MatchShowing()
{
    std::vector<ExpectedPixel> pixels = Showing(FixtureAssets::MatchBackground, MatchStartElements());
    for (const int column : {LeftPaddleColumn, RightPaddleColumn})
        for (const ExpectedPixel& pixel : PaddleAt(column, PaddleStartTop))
            pixels.push_back(pixel);
    return pixels;
}

std::vector<ExpectedPixel> MatchLeftSideShowing()
{
    std::vector<ExpectedPixel> pixels{{BackgroundX, BackgroundY, FixtureAssets::MatchBackground.cells[0]}};
    const std::vector<ExpectedPixel> paddle = PaddleAt(LeftPaddleColumn, PaddleStartTop);
    pixels.insert(pixels.end(), paddle.begin(), paddle.end());
    return pixels;
}

std::vector<ExpectedPixel> LeftPaddleMovedDown()
{
    const int height = FixtureAssets::Paddle.cellHeight;
    return {{LeftPaddleColumn, PaddleStartTop + 10, FixtureAssets::MatchBackground.cells[0]},
            {LeftPaddleColumn, PaddleStartTop + height + 10, FixtureAssets::Paddle.cells[0]}};
}

std::vector<ExpectedPixel> PaddleAt(int column, int top)
{
    const sf::Color paddle = FixtureAssets::Paddle.cells[0];
    const sf::Color background = FixtureAssets::MatchBackground.cells[0];
    const int height = FixtureAssets::Paddle.cellHeight;
    return {{column, top - 1, background},
            {column, top, paddle},
            {column, top + height - 1, paddle},
            {column, top + height, background}};
}

std::optional<int> MenuHighlight(const sf::Image& window)
{
    if (!ShowsBackground(window, FixtureAssets::MenuBackground))
        return std::nullopt;
    return SingleHighlight(window, 1, MenuButtonCount, [](int button) { return MenuButton(button, 0); });
}

std::optional<int> OptionsCursor(const sf::Image& window)
{
    if (!ShowsBackground(window, FixtureAssets::MenuBackground))
        return std::nullopt;
    const std::optional<int> cursor =
        SingleHighlight(window, 0, OptionsRowCount, [](int value) { return OptionsRow(value, 0); });
    // The level 16 shows only while its row is highlighted.
    const std::optional<int> level =
        ShownColumn(window, At(FixtureAssets::AntialiasingValue, 0, AntialiasingValueCorner));
    if (!cursor || !level || (*level == 1 && *cursor != AntialiasingCursor) ||
        !ShownColumn(window, At(FixtureAssets::VolumeBar, 0, MusicBarCorner)) ||
        !ShownColumn(window, At(FixtureAssets::VolumeBar, 0, SoundBarCorner)))
        return std::nullopt;
    return cursor;
}

std::optional<Rows> PaddleRows(const sf::Image& window, int column)
{
    std::optional<Rows> rows;
    if (static_cast<int>(window.getSize().x) <= column)
        return rows;
    for (int y = 0; y < static_cast<int>(window.getSize().y); ++y)
    {
        if (!ShowsColour(PixelOf(window, column, y), FixtureAssets::Paddle.cells[0]))
            continue;
        if (!rows)
            rows = Rows{y, y};
        rows->last = y;
    }
    return rows;
}
}
