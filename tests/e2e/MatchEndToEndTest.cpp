#include "EndToEnd.hpp"
#include "GameSession.hpp"
#include "Navigation.hpp"
#include "series/SfmlSeries.hpp"
#include "testsupport/Poll.hpp"

#include <SFML/System/Vector2.hpp>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
// The two kinds of match.
struct MatchKind
{
    const char* name;
    Place place;
};
const MatchKind Kinds[] = {{"OnePlayer", Place::OnePlayerMatch}, {"TwoPlayers", Place::TwoPlayerMatch}};

// Names the kind in the test's name.
void PrintTo(const MatchKind& kind, std::ostream* out)
{
    *out << kind.name;
}

class MatchEndToEndEachKind : public ::testing::TestWithParam<MatchKind>
{
};

// The ball's centre at the start.
const sf::Vector2f BallStartCentre(float(ScreenLooks::BallStartLeft + FixtureAssets::Ball.cellWidth / 2),
                                   float(ScreenLooks::BallStartTop + FixtureAssets::Ball.cellHeight / 2));
constexpr float BallStartSpeed = 5.f;

// Where one shown frame has the ball and the paddles.
struct Frame
{
    std::optional<sf::Vector2f> ballCentre;  // none while the ball is out of the window
    std::optional<ScreenLooks::Rows> left;   // none if no paddle shows in its column
    std::optional<ScreenLooks::Rows> right;
};

Frame ReadFrame(const sf::Image& image)
{
    Frame frame;
    if (image.getSize().x == 0)
        return frame;
    frame.left = ScreenLooks::PaddleRows(image, LeftPaddleColumn);
    frame.right = ScreenLooks::PaddleRows(image, RightPaddleColumn);
    // The ball is flat-coloured to its edges, so the box of its pixels is its drawn box.
    unsigned left = image.getSize().x, right = 0, top = image.getSize().y, bottom = 0;
    for (unsigned y = 0; y < image.getSize().y; ++y)
        for (unsigned x = 0; x < image.getSize().x; ++x)
            if (ShowsColour(PixelAt(image, {x, y}), FixtureAssets::Ball.cells[0]))
            {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    if (left < right)
        frame.ballCentre = sf::Vector2f(float(left + right) / 2.f, float(top + bottom) / 2.f);
    return frame;
}

// Reads frames until one shows what the test waits for.
template <typename Condition>
std::optional<Frame> WaitForPlay(GameSession& session, Condition condition)
{
    sf::Image image;
    if (session.Window().WaitForFrame([&](const sf::Image& f) { return condition(ReadFrame(f)); }, Patience, image))
        return ReadFrame(image);
    return std::nullopt;
}

// Lets the game run on for a while, clocked by the sound it plays (the battle music runs all along).
::testing::AssertionResult LetPlayRun(GameSession& session, double seconds)
{
    const auto samples = static_cast<std::size_t>(seconds * AudioCapture::SampleRate);
    if (session.Audio().WaitForPosition(session.Audio().Mark() + samples, Patience))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the sound stopped running";
}

// Starts the game and opens the match from the menu once its music is past its intro; keysMark is
// the sound position just before the keys.
::testing::AssertionResult OpenMatch(GameSession& session, const MatchKind& kind, std::size_t& keysMark)
{
    ::testing::AssertionResult done = StartOn(session, Place::Menu);
    if (done)
        done = session.Audio().WaitForTone(MenuMusic.frequency, 0, Patience);
    keysMark = session.Audio().Mark();
    if (done)
        done = GoFromMenu(session, kind.place);
    return done;
}

// Holds a key until the paddle in the column has reached a limit with its top at top, then releases it.
::testing::AssertionResult HoldUntilPaddleAt(GameSession& session, unsigned long key, int column, int top)
{
    session.Display().PressKey(key);
    ::testing::AssertionResult reached = session.Window().WaitForPixels(PaddleAt(column, top), Patience);
    session.Display().ReleaseKey(key);
    return reached << " (column " << column << ")";
}
}

TEST_P(MatchEndToEndEachKind, OpensFromTheMenuWithEverythingAtItsStartAndItsSounds)
{
    GameSession session;
    std::size_t mark = 0;
    ASSERT_TRUE(OpenMatch(session, GetParam(), mark));

    // The first match of a run: the ball leaves its start straight to the right, 5 pixels a frame.
    const std::optional<Frame> first = WaitForPlay(session, [](const Frame& f) { return f.ballCentre.has_value(); });
    ASSERT_TRUE(first);
    const sf::Vector2f ball = *first->ballCentre;
    EXPECT_FLOAT_EQ(ball.y, BallStartCentre.y);
    EXPECT_GE(ball.x, BallStartCentre.x);
    EXPECT_LE(ball.x, BallStartCentre.x + 30 * BallStartSpeed) << "more than half a second late";
    EXPECT_FLOAT_EQ(std::fmod(ball.x - BallStartCentre.x, BallStartSpeed), 0.f) << ball.x;

    // The begin sound plays over the battle music's intro; the menu music is gone.
    const std::size_t oneSecond = AudioCapture::SampleRate;
    EXPECT_TRUE(session.Audio().WaitForTone(BeginSound.frequency, mark, Patience));
    EXPECT_TRUE(session.Audio().WaitForTone(BattleMusic.introFrequency, mark, Patience));
    EXPECT_TRUE(session.Audio().WaitForTone(BattleMusic.frequency, mark, Patience));
    EXPECT_GE(session.Audio().ToneLevel(BeginSound.frequency, mark, mark + oneSecond), AudioCapture::AudibleLevel);
    const std::size_t battle = session.Audio().Mark();
    ASSERT_TRUE(LetPlayRun(session, 0.5));
    EXPECT_LT(session.Audio().ToneLevel(MenuMusic.frequency, battle, session.Audio().Mark()),
              AudioCapture::AudibleLevel);

    session.Window().Close();
    EXPECT_TRUE(session.EndsCleanly());
}

TEST(MatchEndToEnd, BallFliesFivePixelsForEveryTwoOfAHeldPaddleWhichStopsAtItsLimits)
{
    GameSession session;
    std::size_t mark = 0;
    ASSERT_TRUE(OpenMatch(session, Kinds[0], mark));
    session.Display().PressKey(XK_Up);

    // Two frames a few dozen passes apart, before the paddle reaches the top and the ball the right
    // paddle: per pass the ball flies 5 pixels while the paddle moves 2.
    const std::optional<Frame> first =
        WaitForPlay(session, [](const Frame& f) { return f.ballCentre && f.left && f.left->first < PaddleStartTop; });
    ASSERT_TRUE(first);
    const std::optional<Frame> later = WaitForPlay(
        session, [&](const Frame& f) { return f.ballCentre && f.ballCentre->x >= first->ballCentre->x + 100.f; });
    ASSERT_TRUE(later);
    ASSERT_TRUE(later->left);
    EXPECT_GT(later->left->first, PaddleHighestTop);
    EXPECT_FLOAT_EQ(later->ballCentre->y, BallStartCentre.y);
    EXPECT_FLOAT_EQ((later->ballCentre->x - first->ballCentre->x) * 2.f,
                    float(first->left->first - later->left->first) * 5.f)
        << "ball " << first->ballCentre->x << " to " << later->ballCentre->x << ", paddle " << first->left->first
        << " to " << later->left->first;

    // Held on, the paddle stops at the top and stays there.
    EXPECT_TRUE(session.Window().WaitForPixels(PaddleAt(LeftPaddleColumn, PaddleHighestTop), Patience));
    ASSERT_TRUE(LetPlayRun(session, 0.5));
    EXPECT_TRUE(session.Window().WaitForPixels(PaddleAt(LeftPaddleColumn, PaddleHighestTop), Patience));
    session.Display().ReleaseKey(XK_Up);

    // And at the bottom, where the next step would pass the limit.
    session.Display().PressKey(XK_Down);
    EXPECT_TRUE(session.Window().WaitForPixels(PaddleAt(LeftPaddleColumn, PaddleLowestTop), Patience));
    ASSERT_TRUE(LetPlayRun(session, 0.5));
    EXPECT_TRUE(session.Window().WaitForPixels(PaddleAt(LeftPaddleColumn, PaddleLowestTop), Patience));
    session.Display().ReleaseKey(XK_Down);
}

TEST(MatchEndToEnd, AHeldPaddleRunsTwoPixelsAFrameAtSixtyFramesASecond)
{
    // The game's pace, which every move of the match is counted in.
    constexpr double FramesASecond = 60;
    constexpr int PaddleStep = 2;
    // Ten runs, each beside another end-to-end test's game on a loaded 2-core machine as a parallel
    // run of the tests has it, measured 58.8 to 59.6 frames a second but one of 54.1. The bound lies
    // about halfway between that and a game a fifth too slow (48). No load makes a game faster, so a
    // tenth too fast is already a fault (without a frame limit it runs at hundreds).
    constexpr double AllowedShortfall = 0.15;
    constexpr double AllowedExcess = 0.1;
    // Long enough to see the paddle's whole course at a quarter of the pace, so that a slow game is
    // measured, not timed out.
    constexpr std::chrono::seconds Slowest(15);

    GameSession session;
    std::size_t mark = 0;
    ASSERT_TRUE(OpenMatch(session, Kinds[0], mark));
    ASSERT_TRUE(HoldUntilPaddleAt(session, XK_Up, LeftPaddleColumn, PaddleHighestTop));

    // Held down from the top, the paddle's lower edge reaches row first a few frames on and row last
    // 165 frames later, short of the foot of its course.
    const int bottom = PaddleHighestTop + FixtureAssets::Paddle.cellHeight - 1;
    const int first = bottom + 5 * PaddleStep;
    const int last = first + 165 * PaddleStep;
    ASSERT_LE(last, PaddleLowestTop + FixtureAssets::Paddle.cellHeight - 1);
    const auto reached = [&](int row) {
        PollUntil(
            Slowest,
            [&] {
                return session.Window().Shows({{LeftPaddleColumn, row, FixtureAssets::Paddle.cells[0]}});
            },
            std::chrono::milliseconds(1));
        return std::chrono::steady_clock::now();
    };
    session.Display().PressKey(XK_Down);
    const auto start = reached(first);
    const auto end = reached(last);
    session.Display().ReleaseKey(XK_Down);
    const double seconds = std::chrono::duration<double>(end - start).count();
    const double pace = (last - first) / PaddleStep / seconds;
    EXPECT_GE(pace, FramesASecond * (1 - AllowedShortfall)) << pace << " frames a second";
    EXPECT_LE(pace, FramesASecond * (1 + AllowedExcess)) << pace << " frames a second";
}

TEST(MatchEndToEnd, WAndSMoveTheRightPaddleInTwoPlayerModeOnly)
{
    {
        SCOPED_TRACE("two players");
        GameSession session;
        std::size_t mark = 0;
        ASSERT_TRUE(OpenMatch(session, Kinds[1], mark));
        EXPECT_TRUE(HoldUntilPaddleAt(session, XK_w, RightPaddleColumn, PaddleHighestTop));
        EXPECT_TRUE(HoldUntilPaddleAt(session, XK_s, RightPaddleColumn, PaddleLowestTop));
        EXPECT_TRUE(session.Window().WaitForPixels(PaddleAt(LeftPaddleColumn, PaddleStartTop), Patience));
    }
    {
        SCOPED_TRACE("one player");
        GameSession session;
        std::size_t mark = 0;
        ASSERT_TRUE(OpenMatch(session, Kinds[0], mark));
        // Events are handled in order, so once Down has moved the left paddle, S has been handled
        // too. The computer leaves its paddle alone while the ball flies level with it.
        session.Display().PressKey(XK_s);
        session.Display().PressKey(XK_Down);
        const std::optional<Frame> frame =
            WaitForPlay(session, [](const Frame& f) { return f.left && f.left->first >= PaddleStartTop + 20; });
        ASSERT_TRUE(frame);
        ASSERT_TRUE(frame->right);
        EXPECT_EQ(frame->right->first, PaddleStartTop);
        session.Display().ReleaseKey(XK_Down);
        session.Display().ReleaseKey(XK_s);
    }
}

TEST_P(MatchEndToEndEachKind, EscapeStartsANewMatchOfTheSameKindWithTheBallsLastVelocity)
{
    const MatchKind& kind = GetParam();
    GameSession session;
    std::size_t mark = 0;
    ASSERT_TRUE(OpenMatch(session, kind, mark));
    ASSERT_TRUE(session.Audio().WaitForTone(BattleMusic.frequency, mark, Patience));
    session.Display().PressKey(XK_Up);
    ASSERT_TRUE(WaitForPlay(session, [](const Frame& f) { return f.left && f.left->first <= PaddleStartTop - 20; }));
    session.Display().ReleaseKey(XK_Up);
    // The ball has come off the right paddle and flies left, past the left paddle's reach.
    const std::optional<Frame> before =
        WaitForPlay(session, [](const Frame& f) { return f.ballCentre && f.ballCentre->x < 250.f; });
    ASSERT_TRUE(before);

    const std::size_t escape = session.Audio().Mark();
    session.Display().TapKeys({XK_Escape});
    EXPECT_TRUE(session.Window().WaitForPixels(MatchShowing(), Patience));
    // In its first frames the ball flies off from its start as the last match left it: left, and down a
    // little, as it came off the right paddle 5 pixels below the paddle's centre. A ball given a fresh run's
    // velocity would fly right, level, for its first second, and come back only from the right paddle.
    const std::optional<Frame> restarted =
        WaitForPlay(session, [](const Frame& f) { return f.ballCentre && f.ballCentre->x != BallStartCentre.x; });
    ASSERT_TRUE(restarted);
    const sf::Vector2f ball = *restarted->ballCentre;
    EXPECT_LT(ball.x, BallStartCentre.x) << "the ball flies right: it has lost the last match's velocity";
    EXPECT_GE(ball.x, BallStartCentre.x - 30 * BallStartSpeed) << "more than half a second late";
    EXPECT_GE(ball.y, BallStartCentre.y);
    // The begin sound again, and the battle music from its intro.
    EXPECT_TRUE(session.Audio().WaitForTone(BeginSound.frequency, escape, Patience));
    EXPECT_TRUE(session.Audio().WaitForTone(BattleMusic.introFrequency, escape, Patience));
    if (kind.place == Place::TwoPlayerMatch)
    {
        EXPECT_TRUE(HoldUntilPaddleAt(session, XK_w, RightPaddleColumn, PaddleHighestTop));
    }
    EXPECT_TRUE(session.Game().IsRunning());
    EXPECT_EQ(session.ErrorLines(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, MatchEndToEndEachKind, ::testing::ValuesIn(Kinds));
