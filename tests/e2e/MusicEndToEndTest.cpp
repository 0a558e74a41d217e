#include "EndToEnd.hpp"
#include "GameSession.hpp"
#include "Navigation.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <ostream>

// A screen's music plays once through: at its end it falls silent, on the menu as in a match. The game is
// given the short fixture musics, whose end comes within seconds.

namespace
{
// How long after the capture's mark a screen's music may start on a loaded machine: the mark is taken once
// the screen shows, after its music has started, and the sound reaches the capture through the game's output.
constexpr double StartAllowanceSeconds = 1.0;

// How long the test listens once the music is over: half a music and more, so a music that starts again
// sounds its intro or its tone in some part of it.
constexpr double ListenedSeconds = 1.5;

struct MusicScreen
{
    const char* name;
    Place place;
    const Sound* music;
};

const MusicScreen Screens[] = {{"Menu", Place::Menu, &FixtureAssets::ShortMenuMusic},
                               {"Match", Place::OnePlayerMatch, &FixtureAssets::ShortBattleMusic}};

// Names the case in the test's name.
void PrintTo(const MusicScreen& screen, std::ostream* out)
{
    *out << screen.name;
}

std::size_t Samples(double seconds)
{
    return static_cast<std::size_t>(seconds * AudioCapture::SampleRate);
}

class MusicEndToEnd : public ::testing::TestWithParam<MusicScreen>
{
};
}

TEST_P(MusicEndToEnd, PlaysOnceThroughAndFallsSilentAtItsEnd)
{
    const MusicScreen& screen = GetParam();
    const Sound& music = *screen.music;
    GameSession session(GameSession::Assets::ShortMusic);
    ASSERT_TRUE(StartOn(session, Place::Menu));
    // The menu's music starts with the game, a match's with the keys that open it.
    const std::size_t start = screen.place == Place::Menu ? 0 : session.Audio().Mark();
    ASSERT_TRUE(GoFromMenu(session, screen.place));
    const std::size_t mark = session.Audio().Mark();
    EXPECT_TRUE(session.Audio().WaitForTone(music.introFrequency, start, Patience));
    EXPECT_TRUE(session.Audio().WaitForTone(music.frequency, start, Patience));

    // Listened to after the music's end, the screen is silent; nothing else sounds by then either (the begin
    // sound is long over).
    const std::size_t from = mark + Samples(music.seconds + StartAllowanceSeconds);
    const std::size_t to = from + Samples(ListenedSeconds);
    const auto listening = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::duration<double>(music.seconds + StartAllowanceSeconds + ListenedSeconds));
    ASSERT_TRUE(session.Audio().WaitForPosition(to, listening + Patience));
    EXPECT_LT(session.Audio().SoundLevel(from, to), AudioCapture::AudibleLevel)
        << "intro level " << session.Audio().ToneLevel(music.introFrequency, from, to) << ", tone level "
        << session.Audio().ToneLevel(music.frequency, from, to);

    session.Window().Close();
    EXPECT_TRUE(session.EndsCleanly());
}

INSTANTIATE_TEST_SUITE_P(EveryMusic, MusicEndToEnd, ::testing::ValuesIn(Screens));
