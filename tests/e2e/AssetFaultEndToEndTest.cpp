#include "EndToEnd.hpp"
#include "GameSession.hpp"
#include "assets/AssetPaths.hpp"
#include "testsupport/Files.hpp"
#include "testsupport/fixture/DamagedFiles.hpp"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

// Each of the game's files in turn is broken in each way a player's copy could be. The game must
// report the file, show everything else, take keys on every screen and end normally: one run
// walks from the menu to the options, back to the menu, into a match, restarts it and closes.
//
// What the broken file would have shown or sounded is not looked for (a missing button picture
// leaves that button invisible); every step still has other pixels or another sound to show it,
// but for the move of a paddle whose picture is broken.

namespace
{
enum class Fault
{
    Missing,
    Empty,
    Garbage,      // bytes of no known format
    Directory,    // a directory where the file should be
    Oversized,    // a picture larger than the renderer's largest texture
    BitFlipped,   // one bit of the sound's header flipped: a WAV's "fmt " id, an Ogg page's granule position
    EndlessData,  // a WAV whose data chunk declares 2^32 - 1 bytes, as recorders that stream to a pipe leave it
    AbsurdRate    // a sound header declaring 2^31 samples a second
};

struct FaultCase
{
    const Picture* picture;  // the broken picture, or null
    const Sound* sound;      // the broken sound, or null
    Fault fault;

    const char* Path() const
    {
        return picture != nullptr ? picture->path : sound->path;
    }
};

bool IsWav(const Sound& sound)
{
    return std::filesystem::path(sound.path).extension() == ".wav";
}

std::vector<FaultCase> EveryCase()
{
    std::vector<FaultCase> cases;
    for (const Picture* picture : FixtureAssets::Pictures)
        for (Fault fault : {Fault::Missing, Fault::Empty, Fault::Garbage, Fault::Directory, Fault::Oversized})
            cases.push_back({picture, nullptr, fault});
    for (const Sound* sound : FixtureAssets::Sounds)
        for (Fault fault : {Fault::Missing, Fault::Empty, Fault::Garbage, Fault::Directory, Fault::BitFlipped,
                            Fault::EndlessData, Fault::AbsurdRate})
            // An Ogg stream declares no length: it ends where its last page does.
            if (fault != Fault::EndlessData || IsWav(*sound))
                cases.push_back({nullptr, sound, fault});
    return cases;
}

const char* FaultName(Fault fault)
{
    static const char* const Names[] = {"Missing",   "Empty",      "Garbage",     "Directory",
                                        "Oversized", "BitFlipped", "EndlessData", "AbsurdRate"};
    return Names[static_cast<int>(fault)];
}

// The lowest bit of the header's byte 12: a WAV's "fmt " becomes "gmt ", an Ogg page's checksum fails.
constexpr std::size_t FlippedBit = DamagedFiles::WavFormatId.offset * 8;

// For instance "Bois1Joueur_png_Missing".
std::string CaseName(const ::testing::TestParamInfo<FaultCase>& info)
{
    std::string name = std::filesystem::path(info.param.Path()).filename().string();
    std::replace(name.begin(), name.end(), '.', '_');
    return name + "_" + FaultName(info.param.fault);
}

// How the test's listing and its failures name a case.
void PrintTo(const FaultCase& broken, std::ostream* out)
{
    *out << broken.Path() << " " << FaultName(broken.fault);
}

void Break(const std::filesystem::path& file, Fault fault)
{
    constexpr std::uint32_t AbsurdRate = 0x80000000;
    const bool isWav = file.extension() == ".wav";
    constexpr std::size_t GarbageBytes = 4096;
    switch (fault)
    {
    case Fault::Missing:
        std::filesystem::remove(file);
        break;
    case Fault::Empty:
        std::filesystem::resize_file(file, 0);
        break;
    case Fault::Garbage: {
        // The same bytes on every run.
        std::mt19937 bytes;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        for (std::size_t i = 0; i < GarbageBytes; ++i)
            out.put(static_cast<char>(bytes()));
        break;
    }
    case Fault::Directory:
        std::filesystem::remove(file);
        std::filesystem::create_directory(file);
        break;
    case Fault::Oversized:
        std::filesystem::copy_file(FixtureAssets::OversizedPicture(), file,
                                   std::filesystem::copy_options::overwrite_existing);
        break;
    case Fault::BitFlipped:
    case Fault::EndlessData:
    case Fault::AbsurdRate: {
        std::string bytes = DamagedFiles::Read(file);
        if (fault == Fault::BitFlipped)
            DamagedFiles::FlipBit(bytes, FlippedBit);
        else if (fault == Fault::EndlessData)
            DamagedFiles::Set(bytes, DamagedFiles::WavDataLength, 0xFFFFFFFF);
        else if (isWav)
            DamagedFiles::Set(bytes, DamagedFiles::WavSampleRate, AbsurdRate);
        else
            DamagedFiles::SetVorbisSampleRate(bytes, AbsurdRate);
        DamagedFiles::Write(file, bytes);
        break;
    }
    }
}

// The pixels among these that do not come from the broken picture.
std::vector<ExpectedPixel> Visible(const FaultCase& broken, std::vector<ExpectedPixel> pixels)
{
    if (broken.picture == nullptr)
        return pixels;
    const auto first = broken.picture->cells.begin();
    const auto last = first + broken.picture->columns;
    pixels.erase(
        std::remove_if(pixels.begin(), pixels.end(),
                       [&](const ExpectedPixel& pixel) { return std::find(first, last, pixel.colour) != last; }),
        pixels.end());
    return pixels;
}

// Whether the sound can be heard: it is not the broken one.
bool Audible(const FaultCase& broken, const Sound& sound)
{
    return broken.sound != &sound;
}

bool IsMusic(const Sound& sound)
{
    return &sound == &FixtureAssets::MenuMusic || &sound == &FixtureAssets::BattleMusic;
}

// The start of the library's line about the broken file.
std::string ReportStart(const FaultCase& broken)
{
    // The fixture names its files below the working directory; the game opens them by their asset paths.
    const std::filesystem::path file =
        std::filesystem::path(broken.Path()).lexically_relative(std::filesystem::path(AssetFolder).lexically_normal());
    const std::string path = "\"" + AssetPath(file.c_str()) + "\"";
    if (broken.sound != nullptr)
        return "Failed to open sound file " + path + " (";
    if (broken.fault == Fault::Oversized)
        return "Failed to create texture, its internal size is too high (" +
               std::to_string(FixtureAssets::OversizedWidth) + "x" + std::to_string(FixtureAssets::OversizedHeight) +
               ", ";
    return "Failed to load image " + path + ". Reason: ";
}

// How often the walk has the game try the broken file: a picture once, at the start; a sound once for
// each screen of the walk that loads it (menu, options, menu, match, match again).
std::size_t Tries(const FaultCase& broken)
{
    if (broken.picture != nullptr)
        return 1;
    // The click is both menus' and the options screen's.
    if (broken.sound == &FixtureAssets::Click)
        return 3;
    // The menu music is both menus', the begin sound and the battle music both matches'.
    return 2;
}

class AssetFaultEndToEnd : public ::testing::TestWithParam<FaultCase>
{
};
}

TEST_P(AssetFaultEndToEnd, TheGameReportsTheFileAndPlaysOnEveryScreen)
{
    const FaultCase& broken = GetParam();
    GameSession session;
    Break(session.Directory() / broken.Path(), broken.fault);
    session.Start();
    const GameWindow& window = session.Window();
    AudioCapture& audio = session.Audio();
    const auto heard = [&](const Sound& sound, double frequency, std::size_t since) {
        if (Audible(broken, sound))
        {
            EXPECT_TRUE(audio.WaitForTone(frequency, since, Patience)) << "from " << sound.path;
        }
    };

    // The menu, with its music; Down moves the highlight with a click.
    ASSERT_TRUE(window.WaitForPixels(Visible(broken, MenuShowing(1)), Patience));
    heard(FixtureAssets::MenuMusic, FixtureAssets::MenuMusic.introFrequency, 0);
    std::size_t mark = audio.Mark();
    session.Display().TapKeys({XK_Down});
    ASSERT_TRUE(window.WaitForPixels(Visible(broken, MenuShowing(2)), Patience));
    heard(FixtureAssets::Click, FixtureAssets::Click.frequency, mark);

    // On to the options button and into the options; Up moves to Back, and Return on it leads back.
    session.Display().TapKeys({XK_Down, XK_Down, XK_Return});
    ASSERT_TRUE(window.WaitForPixels(Visible(broken, OptionsShowing({1})), Patience));
    mark = audio.Mark();
    session.Display().TapKeys({XK_Up});
    ASSERT_TRUE(window.WaitForPixels(Visible(broken, OptionsShowing({0})), Patience));
    heard(FixtureAssets::Click, FixtureAssets::Click.frequency, mark);
    mark = audio.Mark();
    session.Display().TapKeys({XK_Return});
    ASSERT_TRUE(window.WaitForPixels(Visible(broken, MenuShowing(1)), Patience));
    heard(FixtureAssets::MenuMusic, FixtureAssets::MenuMusic.introFrequency, mark);

    // Return on one player starts a match with its sounds; Down moves the paddle.
    mark = audio.Mark();
    session.Display().TapKeys({XK_Return});
    ASSERT_TRUE(window.WaitForPixels(Visible(broken, MatchLeftSideShowing()), Patience));
    heard(FixtureAssets::BeginSound, FixtureAssets::BeginSound.frequency, mark);
    heard(FixtureAssets::BattleMusic, FixtureAssets::BattleMusic.introFrequency, mark);
    session.Display().PressKey(XK_Down);
    ASSERT_TRUE(window.WaitForPixels(Visible(broken, LeftPaddleMovedDown()), Patience));
    session.Display().ReleaseKey(XK_Down);

    // Escape starts the match again.
    mark = audio.Mark();
    session.Display().TapKeys({XK_Escape});
    ASSERT_TRUE(window.WaitForPixels(Visible(broken, MatchLeftSideShowing()), Patience));
    heard(FixtureAssets::BeginSound, FixtureAssets::BeginSound.frequency, mark);

    window.Close();
    EXPECT_EQ(session.Game().WaitForExit(Patience), "exit status 0");

    // The broken file is reported once each time the game tries it, and nothing else is: a music that
    // could not be opened cannot be played either, which the library says too.
    const std::string report = ReportStart(broken);
    const std::string cannotPlay = "Failed to play audio stream: ";
    const std::vector<std::string> lines = session.ErrorLines();
    std::vector<std::string> others;
    for (const std::string& line : lines)
        if (line.rfind(report, 0) != 0 &&
            !(broken.sound != nullptr && IsMusic(*broken.sound) && line.rfind(cannotPlay, 0) == 0))
            others.push_back(line);
    EXPECT_EQ(CountLinesStartingWith(lines, report), Tries(broken)) << "lines starting " << report << " in:\n"
                                                                    << session.Game().ErrorOutput();
    EXPECT_EQ(others, std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(EveryFile, AssetFaultEndToEnd, ::testing::ValuesIn(EveryCase()), CaseName);
