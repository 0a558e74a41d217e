#include "ScreenLooks.hpp"

#include "FixtureAssets.hpp"

#include <utility>

namespace ScreenLooks
{
namespace
{
using FixtureAssets::Picture;

// A point of both backgrounds that nothing on any screen covers.
constexpr int BackgroundX = 100;
constexpr int BackgroundY = 100;

// The menu's buttons from top to bottom, numbered as its highlight: 1 one player, 2 two players,
// 3 online, 4 options. They stand at x = 460, 40 pixels apart.
const Picture* const MenuButtons[] = {&FixtureAssets::OnePlayerButton, &FixtureAssets::TwoPlayerButton,
                                      &FixtureAssets::OnlineButton, &FixtureAssets::OptionsButton};
constexpr int MenuButtonLeft = 460;
constexpr int FirstMenuButtonTop = 250;

// The options rows from top to bottom: Controls, Music, Sound, Anti-aliasing, Back, whose cursor values
// are 1, 2, 3, 4 and 0. They stand at x = 390, 40 pixels apart.
const Picture* const OptionsRows[] = {&FixtureAssets::ControlsLabel, &FixtureAssets::MusicLabel,
                                      &FixtureAssets::SoundLabel, &FixtureAssets::AntialiasingLabel,
                                      &FixtureAssets::BackButton};
constexpr int OptionsRowLeft = 390;
constexpr int FirstOptionsRowTop = 200;
constexpr int RowCount = 5;
constexpr int AntialiasingCursor = 4;

constexpr int RowSpacing = 40;

// The options' other elements: the anti-aliasing value beside its row, the volume bars beside theirs.
constexpr int AntialiasingValueLeft = 561;
constexpr int AntialiasingValueTop = 326;
constexpr int VolumeBarLeft = 540;
constexpr int MusicBarTop = 240;
constexpr int SoundBarTop = 280;
constexpr int FullVolumeColumn = 4;

// A paddle's top-left corner at the start of a match; paddles are shown whole.
constexpr int LeftPaddleLeft = 5;
constexpr int RightPaddleLeft = 625;

ExpectedPixel CentreOf(const Picture& picture, int left, int top, int column)
{
    return {left + picture.cellWidth / 2, top + picture.cellHeight / 2,
            picture.cells[static_cast<std::size_t>(column)]};
}

int OptionsRowTop(int cursor)
{
    // Cursor 0, Back, is the bottom row; the others stand in the order of their values.
    return FirstOptionsRowTop + (cursor + RowCount - 1) % RowCount * RowSpacing;
}

const Picture& OptionsRow(int cursor)
{
    return *OptionsRows[(cursor + RowCount - 1) % RowCount];
}

sf::Color PixelOf(const sf::Image& window, int x, int y)
{
    return window.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
}

// The column of picture whose colour the window shows at the centre of a cell placed at (left, top); none
// if it shows another colour.
std::optional<int> ShownColumn(const sf::Image& window, const Picture& picture, int left, int top)
{
    const sf::Color shown = PixelOf(window, left + picture.cellWidth / 2, top + picture.cellHeight / 2);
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
// look (column 0); item i is the picture that pictureOf(i) gives, with its top-left corner at topLeftOf(i).
template <typename PictureOf, typename TopLeftOf>
std::optional<int> SingleHighlight(const sf::Image& window, int first, int count, PictureOf pictureOf,
                                   TopLeftOf topLeftOf)
{
    std::optional<int> highlighted;
    for (int item = first; item < first + count; ++item)
    {
        const auto [left, top] = topLeftOf(item);
        const std::optional<int> column = ShownColumn(window, pictureOf(item), left, top);
        if (!column || (*column == 1 && highlighted))
            return std::nullopt;
        if (*column == 1)
            highlighted = item;
    }
    return highlighted;
}
}

std::vector<ExpectedPixel> MenuShowing(int highlighted)
{
    std::vector<ExpectedPixel> pixels{{BackgroundX, BackgroundY, FixtureAssets::MenuBackground.cells[0]}};
    for (int button = 1; button <= 4; ++button)
        pixels.push_back(CentreOf(*MenuButtons[button - 1], MenuButtonLeft,
                                  FirstMenuButtonTop + (button - 1) * RowSpacing, button == highlighted ? 1 : 0));
    return pixels;
}

std::vector<ExpectedPixel> OptionsShowing(int cursor)
{
    std::vector<ExpectedPixel> pixels{{BackgroundX, BackgroundY, FixtureAssets::MenuBackground.cells[0]}};
    for (int row = 0; row < RowCount; ++row)
        pixels.push_back(CentreOf(OptionsRow(row), OptionsRowLeft, OptionsRowTop(row), row == cursor ? 1 : 0));
    pixels.push_back(CentreOf(FixtureAssets::AntialiasingValue, AntialiasingValueLeft, AntialiasingValueTop, 0));
    pixels.push_back(CentreOf(FixtureAssets::VolumeBar, VolumeBarLeft, MusicBarTop, FullVolumeColumn));
    pixels.push_back(CentreOf(FixtureAssets::VolumeBar, VolumeBarLeft, SoundBarTop, FullVolumeColumn));
    return pixels;
}

std::vector<ExpectedPixel> MatchShowing()
{
    const Picture& paddle = FixtureAssets::Paddle;
    return {{BackgroundX, BackgroundY, FixtureAssets::MatchBackground.cells[0]},
            CentreOf(paddle, LeftPaddleLeft, PaddleStartTop, 0),
            CentreOf(paddle, RightPaddleLeft, PaddleStartTop, 0)};
}

std::optional<int> MenuHighlight(const sf::Image& window)
{
    if (!ShowsBackground(window, FixtureAssets::MenuBackground))
        return std::nullopt;
    return SingleHighlight(
        window, 1, 4, [](int button) -> const Picture& { return *MenuButtons[button - 1]; },
        [](int button) { return std::pair(MenuButtonLeft, FirstMenuButtonTop + (button - 1) * RowSpacing); });
}

std::optional<int> OptionsCursor(const sf::Image& window)
{
    if (!ShowsBackground(window, FixtureAssets::MenuBackground))
        return std::nullopt;
    const std::optional<int> cursor = SingleHighlight(
        window, 0, RowCount, OptionsRow, [](int row) { return std::pair(OptionsRowLeft, OptionsRowTop(row)); });
    const Picture& bar = FixtureAssets::VolumeBar;
    // The level 16 shows only while its row is highlighted.
    const std::optional<int> level =
        ShownColumn(window, FixtureAssets::AntialiasingValue, AntialiasingValueLeft, AntialiasingValueTop);
    if (!cursor || !level || (*level == 1 && *cursor != AntialiasingCursor) ||
        !ShownColumn(window, bar, VolumeBarLeft, MusicBarTop) || !ShownColumn(window, bar, VolumeBarLeft, SoundBarTop))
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
