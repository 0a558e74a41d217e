#include "OwnLooks.hpp"

#include "EndToEnd.hpp"
#include "series/SfmlSeries.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace
{
std::uint8_t Blend(std::uint8_t over, std::uint8_t under, std::uint8_t alpha)
{
    return static_cast<std::uint8_t>(std::lround((over * alpha + under * (255 - alpha)) / 255.0));
}
}

namespace OwnLooks
{
// Our own file at path, as the game opens it from its working directory (FixtureAssets names the files
// by those paths): the repository holds ours in its "ressources/".
std::filesystem::path OwnFile(const char* path)
{
    return std::filesystem::path(TAVORIN_RESSOURCES).parent_path() / path;
}

sf::Image Load(const FixtureAssets::Picture& picture)
{
    sf::Image loaded;
    if (!loaded.loadFromFile(OwnFile(picture.path).string()))
        throw std::runtime_error(std::string("cannot read ") + picture.path);
    return loaded;
}

// What the window should show: the background with the elements blended over it in turn. At
// whole-pixel positions and scale 1, smoothing gives back each pixel of a picture as it is.
sf::Image Compose(const FixtureAssets::Picture& background, const std::vector<ScreenLooks::Placed>& elements)
{
    sf::Image frame = Load(background);
    for (const ScreenLooks::Placed& element : elements)
    {
        const sf::Image sheet = Load(*element.picture);
        const unsigned width = sheet.getSize().x / static_cast<unsigned>(element.picture->columns);
        for (unsigned y = 0; y < sheet.getSize().y; ++y)
            for (unsigned x = 0; x < width; ++x)
            {
                const sf::Color over = PixelAt(sheet, {width * static_cast<unsigned>(element.column) + x, y});
                const sf::Vector2u place(static_cast<unsigned>(element.left) + x,
                                         static_cast<unsigned>(element.top) + y);
                const sf::Color under = PixelAt(frame, place);
                SetPixelAt(frame, place,
                           sf::Color(Blend(over.r, under.r, over.a), Blend(over.g, under.g, over.a),
                                     Blend(over.b, under.b, over.a)));
            }
    }
    return frame;
}

// The main menu with the highlight on the given button.
sf::Image Menu(int highlighted)
{
    return Compose(FixtureAssets::MenuBackground, ScreenLooks::MenuElements(highlighted));
}

// The box around every pixel of the frame that differs from the expected picture by more than the
// renderer's rounding: empty if the frame is the picture, the whole picture if the window has gone.
sf::IntRect DifferingBox(const sf::Image& frame, const sf::Image& expected)
{
    const sf::Vector2u size = expected.getSize();
    if (frame.getSize() != size)
        return sf::IntRect({0, 0}, sf::Vector2i(size));
    sf::Vector2u low = size;
    sf::Vector2u high(0, 0);
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x)
            if (!ShowsColour(PixelAt(frame, {x, y}), PixelAt(expected, {x, y})))
            {
                low = sf::Vector2u(std::min(low.x, x), std::min(low.y, y));
                high = sf::Vector2u(std::max(high.x, x + 1), std::max(high.y, y + 1));
            }
    if (high.x == 0)
        return sf::IntRect();
    return sf::IntRect(sf::Vector2i(low), sf::Vector2i(high - low));
}

std::string Describe(const sf::IntRect& box)
{
    const sf::Vector2i first = RectPosition(box);
    const sf::Vector2i last = first + RectSize(box) - sf::Vector2i(1, 1);
    return "x " + std::to_string(first.x) + " to " + std::to_string(last.x) + ", y " + std::to_string(first.y) +
           " to " + std::to_string(last.y);
}

::testing::AssertionResult Shows(const sf::Image& frame, const sf::Image& expected)
{
    const sf::IntRect box = DifferingBox(frame, expected);
    if (RectSize(box).x == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the frame differs from the expected picture within " << Describe(box);
}

// Saves a frame in the game's scratch directory, where it stays if the test fails.
void Keep(const GameSession& session, const sf::Image& frame, const char* name)
{
    EXPECT_TRUE(frame.saveToFile((session.Directory() / name).string())) << name;
}

// Waits for the window to show exactly the expected picture and keeps that frame under the given
// name; if it never does, the last frame read is kept, to look at.
::testing::AssertionResult WaitForScreen(GameSession& session, const sf::Image& expected, const char* name)
{
    sf::Image frame;
    session.Window().WaitForFrame([&](const sf::Image& f) { return bool(Shows(f, expected)); }, Patience, frame);
    Keep(session, frame, name);
    return Shows(frame, expected) << " (" << name << ")";
}
}
