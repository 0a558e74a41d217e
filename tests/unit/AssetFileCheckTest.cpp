#include "app/ImageTable.hpp"
#include "assets/AssetFileLayout.hpp"
#include "assets/AssetPaths.hpp"
#include "assets/PictureFileCheck.hpp"
#include "assets/SoundFileCheck.hpp"
#include "framework/Screen.hpp"
#include "framework/SheetSprite.hpp"
#include "series/ErrorStreamCapture.hpp"
#include "series/LibraryLines.hpp"
#include "series/SfmlSeries.hpp"
#include "testsupport/Files.hpp"
#include "testsupport/fixture/DamagedFiles.hpp"
#include "unit/PeakMemory.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Damaged sound and picture files, made from the good fixtures: each is refused before the media
// library sees it, with one line that names it, and leaves its object empty; nothing crashes,
// hangs or allocates for what a header only claims.

namespace
{
namespace fs = std::filesystem;
using DamagedFiles::Field;

const fs::path GoodWav = AssetPath(ClickSoundFile);
const fs::path GoodOgg = AssetPath(MenuMusicFile);
const fs::path Damaged = "damaged";

// Everything the media library and the checks write on the error stream while it lives, by lines.
class ErrorCapture
{
public:
    std::vector<std::string> Lines() const
    {
        return ::Lines(capture.Text());
    }

private:
    ErrorStreamCapture capture;
};

// The largest step in the most memory this process has held, from one damaged file to the next. A
// damaged file that would cost a gigabyte or more, were its header believed, costs nothing; what a
// step may take besides is what the library's objects take (more where AddressSanitizer holds freed
// memory back for a while). Where the system gives no measure, no step is seen.
class PeakMemorySteps
{
public:
    PeakMemorySteps() : last(PeakMemoryMiB())
    {
    }

    /// \brief Takes the step since the last call.
    void Step()
    {
        const std::optional<long> now = PeakMemoryMiB();
        if (now && last)
            largest = std::max(largest, *now - *last);
        last = now;
    }

    long LargestMiB() const
    {
        return largest;
    }

private:
    std::optional<long> last;
    long largest = 0;
};

constexpr long AllowedStepMiB = 100;

struct Damage
{
    const char* name;
    fs::path good;
    std::function<void(std::string&)> apply;
};

std::function<void(std::string&)> SetField(const Field& field, std::uint64_t value)
{
    return [=](std::string& bytes) { DamagedFiles::Set(bytes, field, value); };
}

std::function<void(std::string&)> CutTo(std::size_t size)
{
    return [=](std::string& bytes) { bytes.resize(size); };
}

std::function<void(std::string&)> CutShortBy(std::size_t missing)
{
    return [=](std::string& bytes) { bytes.resize(bytes.size() - missing); };
}

// Declares and holds the given number of data bytes after the header.
void SetWavDataLength(std::string& bytes, std::size_t length)
{
    DamagedFiles::Set(bytes, DamagedFiles::WavDataLength, length);
    bytes.resize(DamagedFiles::WavHeaderSize + length);
}

const std::vector<Damage>& SoundDamages()
{
    static const std::vector<Damage> damages = {
        {"no fmt chunk", GoodWav, DamagedFiles::RemoveWavFormat},
        {"data before fmt", GoodWav, DamagedFiles::SwapWavChunks},
        {"data length 2^31 - 1", GoodWav, SetField(DamagedFiles::WavDataLength, 0x7FFFFFFF)},
        {"data length 2^31", GoodWav, SetField(DamagedFiles::WavDataLength, 0x80000000)},
        {"data length 2^32 - 1", GoodWav, SetField(DamagedFiles::WavDataLength, 0xFFFFFFFF)},
        {"data length one byte too long", GoodWav,
         [](std::string& bytes) {
             DamagedFiles::Set(bytes, DamagedFiles::WavDataLength, bytes.size() - DamagedFiles::WavHeaderSize + 1);
         }},
        {"no samples", GoodWav, [](std::string& bytes) { SetWavDataLength(bytes, 1); }},
        // The fixture's samples are of 16 bits, one channel.
        {"data ending inside a sample", GoodWav,
         [](std::string& bytes) { SetWavDataLength(bytes, bytes.size() - DamagedFiles::WavHeaderSize - 1); }},
        {"2 channels ending in half a frame", GoodWav,
         [](std::string& bytes) {
             const std::size_t samples = (bytes.size() - DamagedFiles::WavHeaderSize) / 2;
             DamagedFiles::Set(bytes, DamagedFiles::WavChannels, 2);
             DamagedFiles::Set(bytes, DamagedFiles::WavBlockAlign, 4);
             SetWavDataLength(bytes, (samples | 1) * 2);
         }},
        {"0 channels", GoodWav, SetField(DamagedFiles::WavChannels, 0)},
        {"3 channels", GoodWav, SetField(DamagedFiles::WavChannels, 3)},
        {"255 channels", GoodWav, SetField(DamagedFiles::WavChannels, 255)},
        {"sample rate 0", GoodWav, SetField(DamagedFiles::WavSampleRate, 0)},
        {"sample rate 2^31", GoodWav, SetField(DamagedFiles::WavSampleRate, 0x80000000)},
        {"0 bits per sample", GoodWav, SetField(DamagedFiles::WavSampleBits, 0)},
        {"12 bits per sample", GoodWav, SetField(DamagedFiles::WavSampleBits, 12)},
        {"floating-point format", GoodWav, SetField(DamagedFiles::WavFormat, 3)},
        {"extensible format without its fields", GoodWav, SetField(DamagedFiles::WavFormat, 0xFFFE)},
        {"fmt chunk shorter than its fields", GoodWav, SetField(DamagedFiles::WavFormatLength, 8)},
        {"cut inside the header", GoodWav, CutTo(DamagedFiles::WavFormatFieldsStart)},
        {"cut before the data chunk", GoodWav, CutTo(DamagedFiles::WavDataChunkStart)},
        {"cut inside the data", GoodWav, CutTo(DamagedFiles::WavHeaderSize + 100)},
        {"Ogg with sample rate 0", GoodOgg, [](std::string& bytes) { DamagedFiles::SetVorbisSampleRate(bytes, 0); }},
        {"Ogg with sample rate 2^31", GoodOgg,
         [](std::string& bytes) { DamagedFiles::SetVorbisSampleRate(bytes, 0x80000000); }},
        {"Ogg with 0 channels", GoodOgg, [](std::string& bytes) { DamagedFiles::SetVorbisChannels(bytes, 0); }},
        {"Ogg with 255 channels", GoodOgg, [](std::string& bytes) { DamagedFiles::SetVorbisChannels(bytes, 255); }},
        {"Ogg cut inside its headers", GoodOgg, CutTo(40)},
        // Formats that some series of the library read, with readers that a damaged file crashes.
        {"MPEG audio frame sync over a WAV header", GoodWav,
         [](std::string& bytes) { bytes.replace(0, 2, "\xFF\xFB"); }},
    };
    return damages;
}

// Writes the good file with the damage done, under a name of its own.
std::string MakeDamaged(const Damage& damage)
{
    std::string bytes = DamagedFiles::Read(damage.good);
    damage.apply(bytes);
    const fs::path path = Damaged / (std::string(damage.name) + damage.good.extension().string());
    DamagedFiles::Write(path, bytes);
    return path.string();
}

// Passes if the lines hold exactly one that starts with start, and no other but those allowed.
::testing::AssertionResult OneLineStarting(const std::vector<std::string>& lines, const std::string& start,
                                           const std::string& allowedOther = "\x01")
{
    std::size_t found = 0;
    for (const std::string& line : lines)
    {
        if (line.rfind(start, 0) == 0)
            ++found;
        else if (line.rfind(allowedOther, 0) != 0)
            return ::testing::AssertionFailure() << "unexpected line: " << line;
    }
    if (found != 1)
        return ::testing::AssertionFailure() << found << " lines start with " << start;
    return ::testing::AssertionSuccess();
}

// Rows of 64 pixels of 24 bits fill whole words; rows of 63 pixels take 3 bytes of padding each.
constexpr unsigned UnpaddedWidth = 64;
constexpr unsigned PaddedWidth = 63;
constexpr unsigned BmpHeight = 48;

// A plain BMP of the given width, written under a name of its own.
fs::path GoodBmp(unsigned width)
{
    const fs::path path = Damaged / ("good-" + std::to_string(width) + ".bmp");
    DamagedFiles::Write(path, DamagedFiles::PlainBmp(width, BmpHeight));
    return path;
}

// A palette of 16 colours, fewer than the 256 that 8 bits tell apart.
constexpr std::uint32_t ShortPalette = 16;

// The length field of a PNG's first "IDAT" chunk, which holds its pixels.
Field IdatLength(const std::string& png)
{
    return {png.find("IDAT") - PngLayout::ChunkType.offset + PngLayout::ChunkLength.offset,
            PngLayout::ChunkLength.width};
}

// Damage to the "IDAT" chunk's header that leaves the chunk within the file: the walk through the
// chunks then reads from the wrong place, or the decoder meets a chunk it does not know.
void EmptyIdat(std::string& png)
{
    DamagedFiles::SetBigEndian(png, IdatLength(png), 0);
}

void FlipIdatLengthsLowestBit(std::string& png)
{
    const Field length = IdatLength(png);
    DamagedFiles::FlipBit(png, (length.offset + length.width - 1) * 8);
}

// Turns the type's "I" into a tab, which the game's line does not show as it is.
void FlipIdatTypesFirstLetter(std::string& png)
{
    DamagedFiles::FlipBit(png, png.find("IDAT") * 8 + 6);
}

// A PNG's header made to say grey and alpha at the bit depth, its checksum mended.
std::function<void(std::string&)> AsGreyAndAlpha(std::uint32_t bitDepth)
{
    return [=](std::string& png) {
        DamagedFiles::SetPngHeader(png, PngLayout::ColourType, 4);
        DamagedFiles::SetPngHeader(png, PngLayout::BitDepth, bitDepth);
    };
}

// How many of the picture's pixels are not of the colour.
std::size_t PixelsNotOf(const sf::Image& picture, sf::Color colour)
{
    std::size_t other = 0;
    for (unsigned y = 0; y < picture.getSize().y; ++y)
        for (unsigned x = 0; x < picture.getSize().x; ++x)
            other += PixelAt(picture, {x, y}) == colour ? 0 : 1;
    return other;
}

// The bytes of a row of a PNG without interlacing, its filter byte included.
std::size_t PngRowSize(const std::string& png)
{
    const std::size_t samples = ReadBigEndianField(png, PngLayout::ColourType) == 6 ? 4 : 3;
    return 1 + ReadBigEndianField(png, PngLayout::Width) * samples * ReadBigEndianField(png, PngLayout::BitDepth) / 8;
}

// Gives a PNG's third row, of the rows it sends in their order, a filter type that the format does not have.
void SetThirdRowsFilterTo5(std::string& png)
{
    const std::size_t rowSize = PngRowSize(png);
    DamagedFiles::ChangePngRows(png, [=](std::string& rows) { rows.at(2 * rowSize) = 5; });
}

void DropLastPngRow(std::string& png)
{
    const std::size_t rowSize = PngRowSize(png);
    DamagedFiles::ChangePngRows(png, [=](std::string& rows) { rows.resize(rows.size() - rowSize); });
}

void StartPixelsAByteEarly(std::string& bmp)
{
    DamagedFiles::Set(bmp, BmpLayout::PixelOffset, ReadField(bmp, BmpLayout::PixelOffset) - 1);
}
}

TEST(AssetFileCheck, GoodFixturesPassAndLoad)
{
    ErrorCapture errors;
    for (const SoundUse use : {SoundUse::Streamed, SoundUse::Held})
    {
        EXPECT_EQ(FindSoundFileFault(GoodWav.string(), use), std::nullopt);
        EXPECT_EQ(FindSoundFileFault(GoodOgg.string(), use), std::nullopt);
    }

    std::string topDown = DamagedFiles::Read(GoodBmp(UnpaddedWidth));
    DamagedFiles::Set(topDown, BmpLayout::Height, static_cast<std::uint32_t>(-static_cast<std::int32_t>(BmpHeight)));
    DamagedFiles::Write(Damaged / "top-down.bmp", topDown);
    DamagedFiles::Write(Damaged / "short-palette.bmp",
                        DamagedFiles::PalettedBmp(PaddedWidth, BmpHeight, 8, ShortPalette));
    DamagedFiles::Write(Damaged / "full-palette.bmp", DamagedFiles::PalettedBmp(PaddedWidth, BmpHeight, 4, 0));
    // Bit fields after an info header of the usual length, and within the fields of the two longer ones
    // (108 and 124 bytes), which hold their masks themselves: the longer ones' colour shows that their
    // masks were found there. (SFML 2.5's decoder reads the pixels after the usual header's masks 12 bytes
    // late, which leaves the last three black.)
    constexpr std::uint32_t BitFieldColour = 0x2080E0;
    for (const std::uint32_t infoSize : {BmpLayout::PlainInfoHeaderSize, 108U, 124U})
        DamagedFiles::Write(Damaged / ("bit-fields-" + std::to_string(infoSize) + ".bmp"),
                            DamagedFiles::BitFieldBmp(PaddedWidth, BmpHeight, BitFieldColour, infoSize));
    const sf::Color bitFieldColour(0x20, 0x80, 0xE0);
    const std::pair<fs::path, std::optional<sf::Color>> bmps[] = {
        {GoodBmp(UnpaddedWidth), sf::Color::Black},
        {GoodBmp(PaddedWidth), sf::Color::Black},
        {Damaged / "top-down.bmp", sf::Color::Black},
        {Damaged / "short-palette.bmp", sf::Color::Black},
        {Damaged / "full-palette.bmp", sf::Color::Black},
        {Damaged / "bit-fields-40.bmp", std::nullopt},
        {Damaged / "bit-fields-108.bmp", bitFieldColour},
        {Damaged / "bit-fields-124.bmp", bitFieldColour},
    };
    for (const auto& [bmp, colour] : bmps)
    {
        sf::Texture picture;
        EXPECT_TRUE(LoadPicture(picture, bmp.string())) << bmp;
        EXPECT_EQ(picture.getSize().y, BmpHeight) << bmp;
        if (colour)
        {
            EXPECT_EQ(PixelsNotOf(picture.copyToImage(), *colour), 0U) << bmp;
        }
    }

    const sf::Texture background;
    Screen screen(background, GoodOgg.string(), GoodWav.string());
    screen.PlayEffect();
    EXPECT_EQ(screen.GetMusicStatus(), sf::SoundSource::Status::Playing);
    EXPECT_EQ(screen.GetEffectStatus(), sf::SoundSource::Status::Playing);
    EXPECT_EQ(errors.Lines(), std::vector<std::string>());
}

TEST(AssetFileCheck, EachDamagedSoundIsRefusedWithOneLineNamingIt)
{
    PeakMemorySteps memory;
    for (const Damage& damage : SoundDamages())
    {
        const std::string path = MakeDamaged(damage);
        ErrorCapture errors;
        EXPECT_FALSE(MayOpenSoundFile(path, SoundUse::Held)) << damage.name;
        EXPECT_TRUE(OneLineStarting(errors.Lines(), SoundFileLineStart(path))) << damage.name;
        memory.Step();
    }
    EXPECT_LT(memory.LargestMiB(), AllowedStepMiB);
}

// The line read to its end: the reason closed by one bracket, whether the game's check gave it or the
// library, whose own words come in brackets of their own.
TEST(AssetFileCheck, ASoundFilesLineEndsWithItsReasonAndOneBracket)
{
    struct Case
    {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {(Damaged / "missing.wav").string(), "couldn't open stream"},
        {MakeDamaged({"0 channels", GoodWav, SetField(DamagedFiles::WavChannels, 0)}),
         "0 channels: the audio library plays 1, 2, 4, 6, 7 or 8"},
    };
    for (const Case& sound : cases)
    {
        ErrorCapture errors;
        EXPECT_FALSE(MayOpenSoundFile(sound.path, SoundUse::Held)) << sound.path;
        EXPECT_EQ(errors.Lines(), std::vector<std::string>{SoundFileLineStart(sound.path) + sound.reason + ")"});
    }
}

TEST(AssetFileCheck, ASoundDeclaringMoreThanAnEffectHoldsStreamsAsAMusicButIsRefusedAsAnEffect)
{
    const std::string path = MakeDamaged({"Ogg declaring a day of frames", GoodOgg, [](std::string& bytes) {
                                              DamagedFiles::SetOggLength(bytes, 24ULL * 3600 * 44100);
                                          }});
    const sf::Texture background;
    Screen(background, GoodOgg.string(), GoodWav.string());
    PeakMemorySteps memory;
    {
        ErrorCapture errors;
        Screen screen(background, path);
        EXPECT_EQ(screen.GetMusicStatus(), sf::SoundSource::Status::Playing);
        EXPECT_EQ(errors.Lines(), std::vector<std::string>());
    }
    {
        ErrorCapture errors;
        SheetSprite sprite;
        sprite.Init(nullptr, false, {0.f, 0.f}, path);
        EXPECT_TRUE(OneLineStarting(errors.Lines(), SoundFileLineStart(path)));
    }
    memory.Step();
    EXPECT_LT(memory.LargestMiB(), AllowedStepMiB);
}

// FLAC codes a steady sound so densely that a file of a few kilobytes holds minutes of it, and SFML 2
// holds an effect's samples twice: its own, and OpenAL's copy. An effect of the most samples it may
// have loads within what one file may cost; one frame more is refused as an effect, and so is one of
// twice as many samples, which would hold 128 MiB; both still stream as a music.
TEST(AssetFileCheck, AnEffectHoldsAtMostWhatOneFileMayCostHoweverFewBytesItsFileTakes)
{
    constexpr std::uint64_t MostFrames = MaxEffectSamples / 2;  // of the file's two channels
    const std::pair<std::uint64_t, bool> cases[] = {
        {MostFrames, true}, {MostFrames + 1, false}, {2 * MostFrames, false}};
    const sf::Texture background;
    Screen(background, GoodOgg.string(), GoodWav.string());
    PeakMemorySteps memory;
    for (const auto& [frames, loads] : cases)
    {
        const std::string path = (Damaged / ("steady-" + std::to_string(frames) + ".flac")).string();
        DamagedFiles::Write(path, DamagedFiles::SteadyFlac(frames));
        {
            ErrorCapture errors;
            Screen screen(background);
            screen.LoadEffect(path);
            screen.PlayEffect();
            EXPECT_EQ(screen.GetEffectStatus(),
                      loads ? sf::SoundSource::Status::Playing : sf::SoundSource::Status::Stopped)
                << frames;
            if (loads)
                EXPECT_EQ(errors.Lines(), std::vector<std::string>()) << frames;
            else
                EXPECT_TRUE(OneLineStarting(errors.Lines(), SoundFileLineStart(path) + "it declares " +
                                                                std::to_string(2 * frames) + " samples, "))
                    << frames;
        }
        memory.Step();
        EXPECT_TRUE(MayOpenSoundFile(path, SoundUse::Streamed)) << frames;
    }
    EXPECT_LT(memory.LargestMiB(), AllowedStepMiB);
}

TEST(AssetFileCheck, ScreensAndSpritesStaySilentOnDamagedSoundsAndSayItOnce)
{
    const sf::Texture background;
    // The library's first objects start it up, which takes memory once.
    Screen(background, GoodOgg.string(), GoodWav.string());
    PeakMemorySteps memory;
    for (const Damage& damage : SoundDamages())
    {
        const std::string path = MakeDamaged(damage);
        {
            // As a music, the library also says that what it could not open it cannot play.
            ErrorCapture errors;
            Screen screen(background, path);
            EXPECT_EQ(screen.GetMusicStatus(), sf::SoundSource::Status::Stopped) << damage.name;
            EXPECT_TRUE(OneLineStarting(errors.Lines(), SoundFileLineStart(path), "Failed to play audio stream: "))
                << damage.name;
        }
        {
            ErrorCapture errors;
            Screen screen(background);
            screen.LoadEffect(path);
            screen.PlayEffect();
            EXPECT_EQ(screen.GetEffectStatus(), sf::SoundSource::Status::Stopped) << damage.name;
            EXPECT_TRUE(OneLineStarting(errors.Lines(), SoundFileLineStart(path))) << damage.name;
        }
        {
            ErrorCapture errors;
            SheetSprite sprite;
            sprite.Init(nullptr, false, {0.f, 0.f}, path);
            EXPECT_TRUE(OneLineStarting(errors.Lines(), SoundFileLineStart(path))) << damage.name;
        }
        memory.Step();
    }
    EXPECT_LT(memory.LargestMiB(), AllowedStepMiB);
}

TEST(AssetFileCheck, EveryBitFlipInAWavHeaderLoadsOrIsRefusedWithOneLine)
{
    // A flip in a field that the reader ignores leaves a playable effect; any other is refused.
    const std::string good = DamagedFiles::Read(GoodWav);
    const std::string path = (Damaged / "flipped.wav").string();
    const sf::Texture background;
    std::size_t refused = 0;
    for (std::size_t bit = 0; bit < DamagedFiles::WavHeaderSize * 8; ++bit)
    {
        std::string bytes = good;
        DamagedFiles::FlipBit(bytes, bit);
        DamagedFiles::Write(path, bytes);
        ErrorCapture errors;
        Screen screen(background);
        screen.LoadEffect(path);
        screen.PlayEffect();
        if (screen.GetEffectStatus() == sf::SoundSource::Status::Playing)
        {
            EXPECT_EQ(errors.Lines(), std::vector<std::string>()) << "bit " << bit;
            continue;
        }
        ++refused;
        EXPECT_TRUE(OneLineStarting(errors.Lines(), SoundFileLineStart(path))) << "bit " << bit;
    }
    // The ids, the format, the channels, the rate, the sample size and the data length all matter.
    EXPECT_GT(refused, 100U);
}

TEST(AssetFileCheck, PicturesWhosePixelsAreNotInTheFileAreRefusedWithOneLine)
{
    const std::string good = DamagedFiles::Read(GoodBmp(UnpaddedWidth));
    const std::string padded = DamagedFiles::Read(GoodBmp(PaddedWidth));
    const std::string paletted = DamagedFiles::PalettedBmp(UnpaddedWidth, BmpHeight, 8, ShortPalette);
    const std::string bitFields = DamagedFiles::BitFieldBmp(UnpaddedWidth, BmpHeight);
    const std::string png = DamagedFiles::Read(AssetPath(SlotFiles[BallSlot]));
    struct Case
    {
        const char* name;
        const std::string& good;
        std::function<void(std::string&)> apply;
    };
    const Case cases[] = {
        {"claims 16384 x 16384", good,
         [](std::string& bytes) {
             DamagedFiles::Set(bytes, BmpLayout::Width, 16384);
             DamagedFiles::Set(bytes, BmpLayout::Height, 16384);
         }},
        {"claims more rows", good, SetField(BmpLayout::Height, 49)},
        // The one row left over is no slack: the rows are of another length than they are read as.
        {"claims one row fewer", good, SetField(BmpLayout::Height, BmpHeight - 1)},
        {"claims more rows from the top down", good, SetField(BmpLayout::Height, static_cast<std::uint32_t>(-49))},
        {"claims 0 pixels wide", good, SetField(BmpLayout::Width, 0)},
        {"claims 0 pixels high", good, SetField(BmpLayout::Height, 0)},
        {"cut halfway through its rows", good,
         [](std::string& bytes) {
             const std::size_t pixels = ReadField(bytes, BmpLayout::PixelOffset);
             bytes.resize(pixels + (bytes.size() - pixels) / 2);
         }},
        // The rows' pixels are all there; only the last row's padding is cut.
        {"rows with padding cut one byte short", padded, CutShortBy(1)},
        {"cut inside its header", good, CutTo(BmpLayout::HeaderSize - 1)},
        {"0 bits per pixel", good, SetField(BmpLayout::Bits, 0)},
        // The decoder reads the pixels from wherever the file header says they start.
        {"pixels said to start at byte 0", good, SetField(BmpLayout::PixelOffset, 0)},
        {"pixels said to start after the file header", good,
         SetField(BmpLayout::PixelOffset, BmpLayout::FileHeaderSize)},
        {"pixels said to start a byte early", good, StartPixelsAByteEarly},
        {"pixels said to start inside the palette", paletted, StartPixelsAByteEarly},
        {"pixels said to start inside the bit masks", bitFields, StartPixelsAByteEarly},
        // A longer info header than the file holds takes its first pixels for its own fields.
        {"info header of 56 bytes said of one of 40", good, SetField(BmpLayout::InfoHeaderSize, 56)},
        {"info header of 108 bytes said of one of 40", good, SetField(BmpLayout::InfoHeaderSize, 108)},
        {"info header of 124 bytes said of one of 40", good, SetField(BmpLayout::InfoHeaderSize, 124)},
        // Rows of 24 bits read as rows of 16: a third of the pixel data is left over.
        {"16 bits per pixel said of 24", good, SetField(BmpLayout::Bits, 16)},
        {"PNG claims 25856 x 17094", png,
         [](std::string& bytes) {
             DamagedFiles::SetPngHeader(bytes, PngLayout::Width, 25856);
             DamagedFiles::SetPngHeader(bytes, PngLayout::Height, 17094);
         }},
        // Within any limit a side could have, but not within the pixels a picture may have.
        {"PNG claims 4096 x 4096", png,
         [](std::string& bytes) {
             DamagedFiles::SetPngHeader(bytes, PngLayout::Width, 4096);
             DamagedFiles::SetPngHeader(bytes, PngLayout::Height, 4096);
         }},
        {"PNG of RGBA with 1 bit a sample", png,
         [](std::string& bytes) {
             DamagedFiles::SetPngHeader(bytes, PngLayout::ColourType, 6);
             DamagedFiles::SetPngHeader(bytes, PngLayout::BitDepth, 1);
         }},
        {"PNG whose pixel data claims 818 MB", png,
         [](std::string& bytes) { DamagedFiles::SetBigEndian(bytes, IdatLength(bytes), 0x30CF001B); }},
        {"PNG whose pixel data claims 0 bytes", png, EmptyIdat},
        {"PNG with a bit flipped in its pixel data's length", png, FlipIdatLengthsLowestBit},
        {"PNG with a bit flipped in its pixel data's type", png, FlipIdatTypesFirstLetter},
        // The decoder skips a text chunk unread; the bit is the last of data longer than a reader
        // would take in at once.
        {"PNG with a bit flipped at the end of a long text chunk", png,
         [](std::string& bytes) {
             const std::string text = std::string("Comment\0", 8) + std::string(256 * 1024, 'x');
             const std::size_t data = DamagedFiles::InsertPngChunk(bytes, "tEXt", text);
             DamagedFiles::FlipBit(bytes, (data + text.size()) * 8 - 1);
         }},
        {"PNG cut before its end", png, CutShortBy(1)},
        // The decoder reads the rows the header declares and ignores the rest: a strip of the picture.
        {"PNG whose header says 1 pixel high", png,
         [](std::string& bytes) { DamagedFiles::SetPngHeader(bytes, PngLayout::Height, 1); }},
        {"PNG whose header says 1 pixel wide", png,
         [](std::string& bytes) { DamagedFiles::SetPngHeader(bytes, PngLayout::Width, 1); }},
        {"PNG whose header says its rows are interlaced", png,
         [](std::string& bytes) { DamagedFiles::SetPngHeader(bytes, PngLayout::Interlace, 1); }},
        {"PNG with a row of filter type 5", png, SetThirdRowsFilterTo5},
        {"PNG whose image data lacks its last row", png, DropLastPngRow},
        {"PNG whose image data holds a byte more", png,
         [](std::string& bytes) { DamagedFiles::ChangePngRows(bytes, [](std::string& rows) { rows += '\0'; }); }},
        {"PNG whose image data is cut inside its compressed stream", png,
         [](std::string& bytes) {
             DamagedFiles::ChangePngCompressedData(bytes, [](std::string& data) { data.resize(data.size() / 2); });
         }},
        {"GIF of 25856 x 17094 pixels and nothing else", good,
         [](std::string& bytes) { bytes = std::string("GIF89a\x00\x65\xC6\x42\x00\x00", 12); }},
        {"JPEG cut inside a marker", good, [](std::string& bytes) { bytes = std::string("\xFF\xD8\xFF\xE6\x32", 5); }},
        {"TGA of 2048 x 23430 pixels and nothing else", good,
         [](std::string& bytes) {
             bytes = std::string("\x00\x00\x02\x00\x00\x00\x00\x00\x02\x00\x00\x00\x00\x08\x86\x5B\x08\x86\x5B", 19);
         }},
    };
    // The game's pictures are read into the image table from fixed paths; the match background is a BMP.
    const fs::path slotPath = AssetPath(SlotFiles[MatchBackgroundSlot]);
    const std::string fixture = DamagedFiles::Read(slotPath);
    {
        // The first pictures make the process's OpenGL context, which alone comes near the allowed step
        // with some drivers (Mesa 26 under AddressSanitizer): it is made before the steps are taken.
        const ErrorCapture errors;
        ImageTable table;
        LoadImageTable(table);
    }
    PeakMemorySteps memory;
    for (const Case& damage : cases)
    {
        std::string bytes = damage.good;
        damage.apply(bytes);
        DamagedFiles::Write(slotPath, bytes);
        ErrorCapture errors;
        ImageTable table;
        LoadImageTable(table);
        EXPECT_EQ(table[MatchBackgroundSlot].getSize(), sf::Vector2u(0, 0)) << damage.name;
        EXPECT_EQ(CountLinesStartingWith(errors.Lines(), PictureFileLineStart(slotPath.string())), 1U) << damage.name;
        memory.Step();
    }
    DamagedFiles::Write(slotPath, fixture);
    EXPECT_LT(memory.LargestMiB(), AllowedStepMiB);
}

// Faults that other rules, or the library itself, would refuse too, for a reason that hides where the
// file went wrong; the reader of the game's line is told the real one.
TEST(AssetFileCheck, AFaultThatOtherRulesAlsoCatchIsRefusedForItsOwnReason)
{
    const std::string ball = AssetPath(SlotFiles[BallSlot]);
    // An 8-bit mono WAV has frames of one byte, so only the data's own length can tell a byte too many.
    const auto toEightBitMono = [](std::string& bytes) {
        DamagedFiles::Set(bytes, DamagedFiles::WavSampleBits, 8);
        DamagedFiles::Set(bytes, DamagedFiles::WavBlockAlign, 1);
    };
    const std::size_t held = DamagedFiles::Read(GoodWav).size() - DamagedFiles::WavHeaderSize;
    // The chunk whose header is damaged, not the bytes after it read as a chunk of their own.
    const std::string idatChecksumFault = "its \"IDAT\" chunk's checksum does not match its bytes";
    struct Case
    {
        Damage damage;
        std::string reason;
    };
    const Case cases[] = {
        {{"8-bit mono declaring one byte more than it holds", GoodWav,
          [&](std::string& bytes) {
              toEightBitMono(bytes);
              DamagedFiles::Set(bytes, DamagedFiles::WavDataLength, held + 1);
          }},
         "its \"data\" chunk declares " + std::to_string(held + 1) + " bytes, the file holds " + std::to_string(held)},
        {{"0 channels", GoodWav, SetField(DamagedFiles::WavChannels, 0)}, "0 channels: "},
        {{"Ogg with 0 channels", GoodOgg, [](std::string& bytes) { DamagedFiles::SetVorbisChannels(bytes, 0); }},
         "0 channels: "},
        {{"PNG of 4096 x 4096", ball,
          [](std::string& bytes) {
              DamagedFiles::SetBigEndian(bytes, PngLayout::Width, 4096);
              DamagedFiles::SetBigEndian(bytes, PngLayout::Height, 4096);
          }},
         "its 4096 x 4096 pixels are more than "},
        {{"BMP whose pixels are said to start past its end", GoodBmp(UnpaddedWidth),
          [](std::string& bytes) { DamagedFiles::Set(bytes, BmpLayout::PixelOffset, bytes.size() + 1); }},
         "its pixels are said to start at byte "},
        {{"PNG of RGBA with 1 bit a sample, its header's checksum not mended", ball,
          [](std::string& bytes) { DamagedFiles::SetBigEndian(bytes, PngLayout::BitDepth, 1); }},
         "bit depth 1 with colour type 6, "},
        // The decoder reads grey and alpha of fewer than 8 bits as though the format allowed it, into garbage.
        {{"grey-and-alpha PNG at 1 bit", ball, AsGreyAndAlpha(1)}, "bit depth 1 with colour type 4, "},
        {{"grey-and-alpha PNG at 2 bits", ball, AsGreyAndAlpha(2)}, "bit depth 2 with colour type 4, "},
        {{"grey-and-alpha PNG at 4 bits", ball, AsGreyAndAlpha(4)}, "bit depth 4 with colour type 4, "},
        {{"PNG whose pixel data claims 0 bytes", ball, EmptyIdat}, idatChecksumFault},
        {{"PNG with a bit flipped in its pixel data's length", ball, FlipIdatLengthsLowestBit}, idatChecksumFault},
        {{"PNG with a bit flipped in its pixel data's type", ball, FlipIdatTypesFirstLetter},
         "its \"?DAT\" chunk's checksum does not match its bytes"},
        // Each of these the decoder refuses itself, or shows a strip of, with no word of where it went wrong.
        {{"PNG whose header says 1 pixel high", ball,
          [](std::string& bytes) { DamagedFiles::SetPngHeader(bytes, PngLayout::Height, 1); }},
         "its image data inflates to more than the 41 bytes that its 10 x 1 pixels take"},
        {{"PNG whose image data lacks its last row", ball, DropLastPngRow},
         "its image data inflates to 369 bytes, where its 10 x 10 pixels take 410"},
        {{"PNG with a row of filter type 5", ball, SetThirdRowsFilterTo5},
         "row 2 of its image data has filter type 5, where the PNG format has 0 to 4"},
        {{"PNG whose image data ends before its compressed stream's checksum", ball,
          [](std::string& bytes) {
              DamagedFiles::ChangePngCompressedData(bytes, [](std::string& data) { data.resize(data.size() - 4); });
          }},
         "its image data ends inside its compressed stream"},
        {{"PNG whose compressed image data is damaged", ball,
          [](std::string& bytes) {
              DamagedFiles::ChangePngCompressedData(bytes, [](std::string& data) { data.at(0) = 0; });
          }},
         "its image data does not inflate: "},
    };
    for (const Case& fault : cases)
    {
        const std::string path = MakeDamaged(fault.damage);
        const std::string format = fault.damage.good.extension().string();
        const std::optional<std::string> found = format == ".png" || format == ".bmp"
                                                     ? FindPictureFileFault(path)
                                                     : FindSoundFileFault(path, SoundUse::Held);
        // Each case that is let through is told, not only the first.
        EXPECT_TRUE(found) << fault.damage.name;
        if (found)
        {
            EXPECT_EQ(found->rfind(fault.reason, 0), 0U) << fault.damage.name << ": " << *found;
        }
    }
}

// Pictures of few bits a pixel, and interlaced ones whose seven passes are each sent whole or, for a
// picture too small for them, left out: every one is let through and shows its every pixel in place.
TEST(AssetFileCheck, PngsOfEveryRowLayoutLoadWithEveryPixelInPlace)
{
    struct Size
    {
        std::uint32_t width;
        std::uint32_t height;
    };
    // 1 x 1 has the first pass alone; 5 x 1 and 1 x 5 lack every pass that starts further right or
    // further down; 9 x 10 and 33 x 17 end inside each pass's grid.
    const Size sizes[] = {{1, 1}, {5, 1}, {1, 5}, {3, 3}, {8, 8}, {9, 10}, {33, 17}};
    const ErrorCapture errors;
    for (const bool interlaced : {false, true})
        for (const unsigned bits : {1U, 2U, 4U, 8U, 32U})
            for (const Size& size : sizes)
            {
                const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height) + "-" +
                                         std::to_string(bits) + (interlaced ? "-interlaced" : "") + ".png";
                SCOPED_TRACE(name);
                const fs::path path = Damaged / name;
                DamagedFiles::Write(path, DamagedFiles::PatternPng(size.width, size.height, bits, interlaced));
                sf::Texture picture;
                ASSERT_TRUE(LoadPicture(picture, path.string()));
                const sf::Image pixels = picture.copyToImage();
                ASSERT_EQ(pixels.getSize(), sf::Vector2u(size.width, size.height));
                for (std::uint32_t y = 0; y < size.height; ++y)
                    for (std::uint32_t x = 0; x < size.width; ++x)
                    {
                        const std::array<std::uint8_t, 4> expected = DamagedFiles::PatternPixel(x, y, bits);
                        const sf::Color pixel = PixelAt(pixels, {x, y});
                        ASSERT_EQ((std::array<std::uint8_t, 4>{pixel.r, pixel.g, pixel.b, pixel.a}), expected)
                            << "at " << x << ", " << y;
                    }
            }
    EXPECT_EQ(errors.Lines(), std::vector<std::string>());
}
