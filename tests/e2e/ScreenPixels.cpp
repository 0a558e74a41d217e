#include "ScreenPixels.hpp"

#include "FixtureAssets.hpp"

namespace ScreenPixels
{
namespace
{
// A point of the menus' background that no element covers.
constexpr int BackgroundX = 100;
constexpr int BackgroundY = 100;

// The menu's buttons from top to bottom, numbered as its highlight; they stand 40 pixels apart.
const FixtureAssets::Picture* const Buttons[] = {&FixtureAssets::OnePlayerButton, &FixtureAssets::TwoPlayerButton,
                                                 &FixtureAssets::OnlineButton, &FixtureAssets::OptionsButton};
constexpr int ButtonLeft = 460;
constexpr int FirstButtonTop = 250;
constexpr int ButtonSpacing = 40;

// The options rows from top to bottom, with the number of their highlight; 40 pixels apart.
struct Row
{
    const FixtureAssets::Picture* label;
    int number;
};
const Row Rows[] = {{&FixtureAssets::ControlsLabel, 1},
                    {&FixtureAssets::MusicLabel, 2},
                    {&FixtureAssets::SoundLabel, 3},
                    {&FixtureAssets::AntialiasingLabel, 4},
                    {&FixtureAssets::BackButton, 0}};
constexpr int RowLeft = 390;
constexpr int FirstRowTop = 200;
constexpr int RowSpacing = 40;

// Beside the Music and Sound rows, the volume bars; beside the Anti-aliasing row, its level.
constexpr int BarLeft = 540;
constexpr int MusicBarTop = 240;
constexpr int SoundBarTop = 280;
constexpr int FullVolumeColumn = 4;
constexpr int AntialiasingValueLeft = 561;
constexpr int AntialiasingValueTop = 326;

// The left paddle: its picture's middle column, and where its top starts.
constexpr int PaddleX = 7;
constexpr int PaddleStartTop = 215;
constexpr int PaddleHeight = 50;

// A point of the match's background that neither the paddles nor the ball ever reach.
constexpr int MatchBackgroundX = 320;
constexpr int MatchBackgroundY = 10;

// The centre of a picture's cell, placed with its top-left corner at (left, top).
ExpectedPixel CellCentre(const FixtureAssets::Picture& picture, int left, int top, int column)
{
    return {left + picture.cellWidth / 2, top + picture.cellHeight / 2,
            picture.cells[static_cast<std::size_t>(column)]};
}
}

std::vector<ExpectedPixel> MenuShowing(int highlighted)
{
    std::vector<ExpectedPixel> pixels{{BackgroundX, BackgroundY, FixtureAssets::MenuBackground.cells[0]}};
    for (int button = 1; button <= 4; ++button)
        pixels.push_back(CellCentre(*Buttons[button - 1], ButtonLeft, FirstButtonTop + (button - 1) * ButtonSpacing,
                                    button == highlighted ? 1 : 0));
    return pixels;
}

std::vector<ExpectedPixel> OptionsShowing(int highlighted)
{
    std::vector<ExpectedPixel> pixels{{BackgroundX, BackgroundY, FixtureAssets::MenuBackground.cells[0]}};
    int top = FirstRowTop;
    for (const Row& row : Rows)
    {
        pixels.push_back(CellCentre(*row.label, RowLeft, top, row.number == highlighted ? 1 : 0));
        top += RowSpacing;
    }
    pixels.push_back(CellCentre(FixtureAssets::VolumeBar, BarLeft, MusicBarTop, FullVolumeColumn));
    pixels.push_back(CellCentre(FixtureAssets::VolumeBar, BarLeft, SoundBarTop, FullVolumeColumn));
    // Level 8 shows its first cell, highlighted or not.
    pixels.push_back(CellCentre(FixtureAssets::AntialiasingValue, AntialiasingValueLeft, AntialiasingValueTop, 0));
    return pixels;
}

std::vector<ExpectedPixel> MatchStarting()
{
    return {{MatchBackgroundX, MatchBackgroundY, FixtureAssets::MatchBackground.cells[0]},
            {PaddleX, PaddleStartTop + 5, FixtureAssets::Paddle.cells[0]},
            {PaddleX, PaddleStartTop + PaddleHeight + 10, FixtureAssets::MatchBackground.cells[0]}};
}

std::vector<ExpectedPixel> PaddleMovedDown()
{
    return {{PaddleX, PaddleStartTop + 10, FixtureAssets::MatchBackground.cells[0]},
            {PaddleX, PaddleStartTop + PaddleHeight + 10, FixtureAssets::Paddle.cells[0]}};
}
}
