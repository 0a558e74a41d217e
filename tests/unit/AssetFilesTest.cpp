// The game's own pictures and sounds, as committed under ressources/: every file is there in its
// format, fits where the screens draw it, and sounds clean.

#include "assets/AssetFileLayout.hpp"
#include "assets/AssetPaths.hpp"
#include "assets/PictureFileCheck.hpp"
#include "series/SfmlSeries.hpp"
#include "testsupport/Files.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Made whole as the program starts, from the build tree, before the tests move to their scratch directory:
// on Windows a path from the root lies on the drive of the working directory.
const std::filesystem::path Root = std::filesystem::absolute(TAVORIN_RESSOURCES);

// Every file that the game reads, below the asset folder.
std::vector<const char*> GameFiles()
{
    std::vector<const char*> files(std::begin(SlotFiles), std::end(SlotFiles));
    files.insert(files.end(), {ClickSoundFile, BeginSoundFile, MenuMusicFile, BattleMusicFile});
    return files;
}

sf::Image Picture(const char* path)
{
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile((Root / path).string())) << path;
    return image;
}

/// One cell of a one-row sheet.
struct Cell
{
    unsigned width;
    unsigned height;
};

Cell CellOf(const sf::Image& sheet, unsigned columns)
{
    return {sheet.getSize().x / columns, sheet.getSize().y};
}

// Mean brightness of one cell, weighted by coverage so that transparent pixels count as dark (0 to 255).
double CellBrightness(const sf::Image& sheet, unsigned columns, unsigned column)
{
    const Cell cell = CellOf(sheet, columns);
    double sum = 0.0;
    for (unsigned y = 0; y < cell.height; ++y)
        for (unsigned x = 0; x < cell.width; ++x)
        {
            const sf::Color pixel = PixelAt(sheet, {column * cell.width + x, y});
            sum += (0.299 * pixel.r + 0.587 * pixel.g + 0.114 * pixel.b) * pixel.a / 255.0;
        }
    return sum / (cell.width * cell.height);
}

/// The samples of a sound file, read whole.
struct Samples
{
    std::vector<std::int16_t> values;
    unsigned channels = 0;
    unsigned rate = 0;
};

Samples ReadSamples(const char* path)
{
    Samples samples;
    sf::InputSoundFile file;
    EXPECT_TRUE(file.openFromFile((Root / path).string())) << path;
    samples.channels = file.getChannelCount();
    samples.rate = file.getSampleRate();
    samples.values.resize(static_cast<std::size_t>(file.getSampleCount()));
    samples.values.resize(static_cast<std::size_t>(file.read(samples.values.data(), samples.values.size())));
    return samples;
}

int Peak(std::vector<std::int16_t>::const_iterator from, std::vector<std::int16_t>::const_iterator to)
{
    int peak = 0;
    for (auto it = from; it != to; ++it)
        peak = std::max(peak, std::abs(static_cast<int>(*it)));
    return peak;
}

constexpr double FullScale = 32768.0;
}

TEST(AssetFiles, EveryFileIsThereInItsFormatAndNoOther)
{
    std::set<std::string> expected;
    for (const char* file : GameFiles())
    {
        expected.insert(file);
        const std::string bytes = ReadFile(Root / file);
        ASSERT_GE(bytes.size(), 64u) << file;
        const std::string format = std::filesystem::path(file).extension().string();
        if (format == ".png")
        {
            EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << file;
            EXPECT_EQ(bytes[25], 6) << file << ": RGBA";
            EXPECT_EQ(bytes[24], 8) << file << ": 8 bits a channel";
        }
        else if (format == ".bmp")
        {
            EXPECT_EQ(bytes.substr(0, 2), "BM") << file;
            EXPECT_EQ(ReadField(bytes, BmpLayout::Compression), 0u) << file << ": uncompressed";
            const std::uint32_t bits = ReadField(bytes, BmpLayout::Bits);
            EXPECT_TRUE(bits == 24 || bits == 32) << file;
        }
        else if (format == ".wav")
        {
            EXPECT_EQ(bytes.substr(0, 4), "RIFF") << file;
            EXPECT_EQ(bytes.substr(8, 4), "WAVE") << file;
        }
        else
        {
            EXPECT_EQ(format, ".ogg") << file;
            EXPECT_EQ(bytes.substr(0, 4), "OggS") << file;
            const std::size_t packet = OggLayout::PageHeaderSize + ReadField(bytes, OggLayout::SegmentCount);
            EXPECT_EQ(bytes.substr(packet, OggLayout::VorbisIdentification.size()), OggLayout::VorbisIdentification)
                << file;
            EXPECT_LE(bytes.size(), 2u * 1024 * 1024) << file;
        }
    }
    // Nothing else lies in the tree: a stray or misspelt file (a "palettes" for "Palettes") shows here.
    std::vector<std::string> strays;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Root))
    {
        const std::string path = entry.path().lexically_relative(Root).generic_string();
        if (entry.is_regular_file() && expected.count(path) == 0)
            strays.push_back(path);
    }
    EXPECT_EQ(strays, std::vector<std::string>());
}

TEST(AssetFiles, WholePicturesHaveTheSizesTheScreensNeed)
{
    // Width and height as a pair, which the test output shows plainly.
    const auto size = [](const char* path) {
        const sf::Vector2u pixels = Picture(path).getSize();
        return std::make_pair(pixels.x, pixels.y);
    };
    for (const char* background : {SlotFiles[MenuBackgroundSlot], SlotFiles[MatchBackgroundSlot]})
        EXPECT_EQ(size(background), std::make_pair(640u, 480u)) << background;
    EXPECT_EQ(size(SlotFiles[PaddleSlot]), std::make_pair(10u, 50u));
    EXPECT_EQ(size(SlotFiles[BallSlot]), std::make_pair(10u, 10u));
    const auto [iconWidth, iconHeight] = size(SlotFiles[IconSlot]);
    EXPECT_EQ(iconWidth, iconHeight);
    EXPECT_GE(iconWidth, 64u);
}

TEST(AssetFiles, SheetsCutIntoWholeCellsThatFitWhereTheyAreDrawn)
{
    struct Sheet
    {
        const char* path;
        unsigned columns;
        unsigned maxWidth;
        unsigned maxHeight;
    };
    // Menu buttons at x 460, 40 apart: at most 180 wide to stay in the window, 36 high to leave a gap.
    // Options rows at x 390, up to the volume bars at x 540. Volume bars at x 540.
    const Sheet sheets[] = {
        {SlotFiles[OnePlayerButtonSlot], 2, 180, 36},
        {SlotFiles[TwoPlayerButtonSlot], 2, 180, 36},
        {SlotFiles[OnlineButtonSlot], 2, 180, 36},
        {SlotFiles[OptionsButtonSlot], 2, 180, 36},
        {SlotFiles[ControlsLabelSlot], 2, 150, 36},
        {SlotFiles[MusicLabelSlot], 2, 150, 36},
        {SlotFiles[SoundLabelSlot], 2, 150, 36},
        {SlotFiles[AntialiasingLabelSlot], 2, 150, 36},
        {SlotFiles[BackButtonSlot], 2, 150, 36},
        {SlotFiles[VolumeBarSlot], 5, 100, 30},
        {SlotFiles[AntialiasingValueSlot], 2, 640 - 561, 36},
        {SlotFiles[SettingArrowsSlot], 2, 640, 480},
    };
    for (const Sheet& sheet : sheets)
    {
        const sf::Image image = Picture(sheet.path);
        EXPECT_GT(image.getSize().x, 0u) << sheet.path;
        EXPECT_EQ(image.getSize().x % sheet.columns, 0u) << sheet.path;
        const Cell cell = CellOf(image, sheet.columns);
        EXPECT_LE(cell.width, sheet.maxWidth) << sheet.path;
        EXPECT_LE(cell.height, sheet.maxHeight) << sheet.path;
    }
    // The anti-aliasing value, drawn at (561, 326), lies within the band of its row drawn at y 320.
    const Cell row = CellOf(Picture(SlotFiles[AntialiasingLabelSlot]), 2);
    const Cell value = CellOf(Picture(SlotFiles[AntialiasingValueSlot]), 2);
    EXPECT_LE(326 + value.height, 320 + row.height);
}

TEST(AssetFiles, HighlightedLooksStandOutAndVolumeLevelsRise)
{
    const ImageSlot menuSheets[] = {
        OnePlayerButtonSlot, TwoPlayerButtonSlot, OnlineButtonSlot,      OptionsButtonSlot, ControlsLabelSlot,
        MusicLabelSlot,      SoundLabelSlot,      AntialiasingLabelSlot, BackButtonSlot,    SettingArrowsSlot,
    };
    // The lit look is a lighter board: 20 levels of 255 brighter on average shows at a glance, while
    // two boards of different grain differ by a few levels only.
    for (const ImageSlot sheet : menuSheets)
    {
        const sf::Image image = Picture(SlotFiles[sheet]);
        EXPECT_GT(std::fabs(CellBrightness(image, 2, 1) - CellBrightness(image, 2, 0)), 20.0) << SlotFiles[sheet];
    }
    const sf::Image volume = Picture(SlotFiles[VolumeBarSlot]);
    for (unsigned column = 1; column < 5; ++column)
        EXPECT_GT(CellBrightness(volume, 5, column), CellBrightness(volume, 5, column - 1) + 2.0) << column;
}

TEST(AssetFiles, SoundsHaveTheirLengthsAndSoundClean)
{
    struct Sound
    {
        const char* path;
        double minSeconds;
        double maxSeconds;
    };
    const Sound sounds[] = {
        {ClickSoundFile, 0.01, 0.1},
        {BeginSoundFile, 0.5, 1.5},
        {MenuMusicFile, 90.0, 600.0},
        {BattleMusicFile, 120.0, 600.0},
    };
    const int minusOneDecibel = static_cast<int>(FullScale * std::pow(10.0, -1.0 / 20.0));
    for (const Sound& sound : sounds)
    {
        const Samples samples = ReadSamples(sound.path);
        ASSERT_GT(samples.values.size(), 0u) << sound.path;
        const std::size_t frames = samples.values.size() / samples.channels;
        const double seconds = static_cast<double>(frames) / samples.rate;
        EXPECT_GE(seconds, sound.minSeconds) << sound.path;
        EXPECT_LE(seconds, sound.maxSeconds) << sound.path;

        const int peak = Peak(samples.values.begin(), samples.values.end());
        EXPECT_LE(peak, minusOneDecibel) << sound.path << ": clips";
        EXPECT_GT(peak, static_cast<int>(FullScale / 100)) << sound.path << ": silent";

        double sum = 0.0;
        for (const std::int16_t value : samples.values)
            sum += value;
        EXPECT_LT(std::fabs(sum / static_cast<double>(samples.values.size())) / FullScale, 0.001)
            << sound.path << ": offset";

        // Starting or stopping away from zero clicks: the first 0.1 ms and the last millisecond stay near silence.
        const auto head = static_cast<std::ptrdiff_t>(samples.rate / 10000 * samples.channels);
        const auto tail = static_cast<std::ptrdiff_t>(samples.rate / 1000 * samples.channels);
        EXPECT_LE(Peak(samples.values.begin(), samples.values.begin() + head), FullScale / 100)
            << sound.path << ": start";
        EXPECT_LE(Peak(samples.values.end() - tail, samples.values.end()), FullScale / 100) << sound.path << ": end";
    }
}

// The game checks every picture's header before the library sees it; its own pass whole.
TEST(AssetFiles, EveryPicturePassesTheGamesFileCheck)
{
    for (const char* picture : SlotFiles)
        EXPECT_EQ(FindPictureFileFault((Root / picture).string()), std::nullopt) << picture;
}

TEST(AssetFiles, TheGameCanOpenEverySound)
{
    for (const char* effect : {ClickSoundFile, BeginSoundFile})
    {
        sf::SoundBuffer buffer;
        EXPECT_TRUE(buffer.loadFromFile((Root / effect).string())) << effect;
    }
    for (const char* music : {MenuMusicFile, BattleMusicFile})
    {
        sf::Music stream;
        EXPECT_TRUE(stream.openFromFile((Root / music).string())) << music;
    }
}
