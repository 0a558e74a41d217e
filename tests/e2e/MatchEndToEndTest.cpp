#include "FixtureAssets.hpp"
#include "GameSession.hpp"
#include "Poll.hpp"

#include <SFML/System/Vector2.hpp>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace
{
using FixtureAssets::BattleMusic;
using FixtureAssets::BeginSound;
using FixtureAssets::MenuMusic;

constexpr auto Patience = GameSession::Patience;

// The two kinds of match and the menu keys that open each: the highlight starts on one player.
struct MatchKind
{
    const char* name;
    bool twoPlayer;
    std::vector<unsigned long> menuKeys;
};
const MatchKind Kinds[] = {{"one player", false, {XK_Return}}, {"two players", true, {XK_Down, XK_Return}}};

// Columns through the middle of the left paddle (x 5 to 14) and the right one (x 625 to 634).
constexpr int LeftPaddleColumn = 10;
constexpr int RightPaddleColumn = 630;
// A paddle's top edge: at the start, and at the top and bottom of its way in steps of 2.
constexpr int StartTop = 215;
constexpr int HighestTop = 35;
constexpr int LowestTop = 389;
// The ball's centre at the start: its top-left corner is at (320, 240).
const sf::Vector2f BallStartCentre(325.f, 245.f);
constexpr float BallStartSpeed = 5.f;
// A point of the background that nothing covers.
constexpr int BackgroundX = 100;
constexpr int BackgroundY = 100;

// A paddle whose top edge is at top, in the column given: its first and last rows, and the
// background just outside them.
std::vector<ExpectedPixel> PaddleAt(int column, int top)
{
    const sf::Color paddle = FixtureAssets::Paddle.cells[0];
    const sf::Color background = FixtureAssets::MatchBackground.cells[0];
    const int height = FixtureAssets::Paddle.cellHeight;
    return {{column, top - 1, background}, {column, top, paddle}, {column, top + height - 1, paddle},
            {column, top + height, background}};
}

// The match background with both paddles at their start.
std::vector<ExpectedPixel> MatchAtStart()
{
    std::vector<ExpectedPixel> pixels{{BackgroundX, BackgroundY, FixtureAssets::MatchBackground.cells[0]}};
    for (int column : {LeftPaddleColumn, RightPaddleColumn})
        for (const ExpectedPixel& pixel : PaddleAt(column, StartTop))
            pixels.push_back(pixel);
    return pixels;
}

// Where one shown frame has the ball and the paddles.
struct Frame
{
    std::optional<sf::Vector2f> ballCentre;  // none while the ball is out of the window
    int leftTop = -1;                        // -1 if no paddle shows in its column
    int rightTop = -1;
};

// The first row of the column that shows the paddle.
int PaddleTop(const sf::Image& image, int column)
{
    for (unsigned y = 0; y < image.getSize().y; ++y)
        if (ShowsColour(image.getPixel(static_cast<unsigned>(column), y), FixtureAssets::Paddle.cells[0]))
            return static_cast<int>(y);
    return -1;
}

Frame ReadFrame(GameSession& session)
{
    const sf::Image image = session.Window().Capture();
    Frame frame;
    if (image.getSize().x == 0)
        return frame;
    frame.leftTop = PaddleTop(image, LeftPaddleColumn);
    frame.rightTop = PaddleTop(image, RightPaddleColumn);
    // The ball is flat-coloured to its edges, so the box of its pixels is its drawn box.
    unsigned left = image.getSize().x, right = 0, top = image.getSize().y, bottom = 0;
    for (unsigned y = 0; y < image.getSize().y; ++y)
        for (unsigned x = 0; x < image.getSize().x; ++x)
            if (ShowsColour(image.getPixel(x, y), FixtureAssets::Ball.cells[0]))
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
std::optional<Frame> WaitForFrame(GameSession& session, Condition condition)
{
    Frame frame;
    if (PollUntil(Patience, [&] {
            frame = ReadFrame(session);
            return condition(frame);
        }))
        return frame;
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

// Starts the game and opens the match from the menu once its music is past its intro; returns
// the sound position just before the keys.
std::size_t OpenMatch(GameSession& session, const MatchKind& kind)
{
    session.Start();
    EXPECT_TRUE(session.Audio().WaitForTone(MenuMusic.frequency, 0, Patience));
    const std::size_t mark = session.Audio().Mark();
    session.Display().TapKeys(kind.menuKeys);
    EXPECT_TRUE(session.Window().WaitForPixels(MatchAtStart(), Patience));
    return mark;
}

// Holds a key until the paddle in the column has reached a limit with its top at top, then releases it.
void HoldUntilPaddleAt(GameSession& session, unsigned long key, int column, int top)
{
    session.Display().PressKey(key);
    EXPECT_TRUE(session.Window().WaitForPixels(PaddleAt(column, top), Patience)) << "column " << column;
    session.Display().ReleaseKey(key);
}
}

TEST(MatchEndToEnd, EachKindOpensFromTheMenuWithEverythingAtItsStartAndItsSounds)
{
    for (const MatchKind& kind : Kinds)
    {
        SCOPED_TRACE(kind.name);
        GameSession session;
        const std::size_t mark = OpenMatch(session, kind);

        // The first match of a run: the ball leaves its start straight to the right, 5 pixels a frame.
        const std::optional<Frame> first = WaitForFrame(session, [](const Frame& f) { return f.ballCentre.has_value(); });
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
        EXPECT_EQ(session.Game().WaitForExit(Patience), "exit status 0");
        EXPECT_EQ(session.ErrorLines(), std::vector<std::string>());
    }
}

TEST(MatchEndToEnd, BallFliesFivePixelsForEveryTwoOfAHeldPaddleWhichStopsAtItsLimits)
{
    GameSession session;
    OpenMatch(session, Kinds[0]);
    session.Display().PressKey(XK_Up);

    // Two frames a few dozen passes apart, before the paddle reaches the top and the ball the right
    // paddle: per pass the ball flies 5 pixels while the paddle moves 2.
    const std::optional<Frame> first =
        WaitForFrame(session, [](const Frame& f) { return f.ballCentre && f.leftTop > 0 && f.leftTop < StartTop; });
    ASSERT_TRUE(first);
    const std::optional<Frame> later =
        WaitForFrame(session, [&](const Frame& f) { return f.ballCentre && f.ballCentre->x >= first->ballCentre->x + 100.f; });
    ASSERT_TRUE(later);
    EXPECT_GT(later->leftTop, HighestTop);
    EXPECT_FLOAT_EQ(later->ballCentre->y, BallStartCentre.y);
    EXPECT_FLOAT_EQ((later->ballCentre->x - first->ballCentre->x) * 2.f, float(first->leftTop - later->leftTop) * 5.f)
        << "ball " << first->ballCentre->x << " to " << later->ballCentre->x << ", paddle " << first->leftTop << " to "
        << later->leftTop;

    // Held on, the paddle stops at the top and stays there.
    EXPECT_TRUE(session.Window().WaitForPixels(PaddleAt(LeftPaddleColumn, HighestTop), Patience));
    ASSERT_TRUE(LetPlayRun(session, 0.5));
    EXPECT_TRUE(session.Window().WaitForPixels(PaddleAt(LeftPaddleColumn, HighestTop), Patience));
    session.Display().ReleaseKey(XK_Up);

    // And at the bottom, where the next step would pass the limit.
    session.Display().PressKey(XK_Down);
    EXPECT_TRUE(session.Window().WaitForPixels(PaddleAt(LeftPaddleColumn, LowestTop), Patience));
    ASSERT_TRUE(LetPlayRun(session, 0.5));
    EXPECT_TRUE(session.Window().WaitForPixels(PaddleAt(LeftPaddleColumn, LowestTop), Patience));
    session.Display().ReleaseKey(XK_Down);
}

TEST(MatchEndToEnd, WAndSMoveTheRightPaddleInTwoPlayerModeOnly)
{
    {
        SCOPED_TRACE("two players");
        GameSession session;
        OpenMatch(session, Kinds[1]);
        HoldUntilPaddleAt(session, XK_w, RightPaddleColumn, HighestTop);
        HoldUntilPaddleAt(session, XK_s, RightPaddleColumn, LowestTop);
        EXPECT_TRUE(session.Window().WaitForPixels(PaddleAt(LeftPaddleColumn, StartTop), Patience));
    }
    {
        SCOPED_TRACE("one player");
        GameSession session;
        OpenMatch(session, Kinds[0]);
        // Events are handled in order, so once Down has moved the left paddle, S has been handled
        // too. The computer leaves its paddle alone while the ball flies level with it.
        session.Display().PressKey(XK_s);
        session.Display().PressKey(XK_Down);
        const std::optional<Frame> frame =
            WaitForFrame(session, [](const Frame& f) { return f.leftTop >= StartTop + 20; });
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->rightTop, StartTop);
        session.Display().ReleaseKey(XK_Down);
        session.Display().ReleaseKey(XK_s);
    }
}

TEST(MatchEndToEnd, EscapeStartsANewMatchOfTheSameKindWithTheBallsLastVelocity)
{
    for (const MatchKind& kind : Kinds)
    {
        SCOPED_TRACE(kind.name);
        GameSession session;
        const std::size_t mark = OpenMatch(session, kind);
        ASSERT_TRUE(session.Audio().WaitForTone(BattleMusic.frequency, mark, Patience));
        session.Display().PressKey(XK_Up);
        ASSERT_TRUE(WaitForFrame(session, [](const Frame& f) { return f.leftTop > 0 && f.leftTop <= StartTop - 20; }));
        session.Display().ReleaseKey(XK_Up);
        // The ball has come off the right paddle and flies left, past the left paddle's reach.
        const std::optional<Frame> before =
            WaitForFrame(session, [](const Frame& f) { return f.ballCentre && f.ballCentre->x < 250.f; });
        ASSERT_TRUE(before);

        const std::size_t escape = session.Audio().Mark();
        session.Display().TapKeys({XK_Escape});
        EXPECT_TRUE(session.Window().WaitForPixels(MatchAtStart(), Patience));
        // The ball is back at its start and flies left again, as the last match left it.
        const std::optional<Frame> restarted = WaitForFrame(session, [](const Frame& f) {
            return f.ballCentre && std::abs(f.ballCentre->x - BallStartCentre.x) <= 40.f &&
                   std::abs(f.ballCentre->y - BallStartCentre.y) <= 5.f;
        });
        ASSERT_TRUE(restarted);
        EXPECT_TRUE(WaitForFrame(session, [&](const Frame& f) {
            return f.ballCentre && f.ballCentre->x < restarted->ballCentre->x - 20.f;
        }));
        // The begin sound again, and the battle music from its intro.
        EXPECT_TRUE(session.Audio().WaitForTone(BeginSound.frequency, escape, Patience));
        EXPECT_TRUE(session.Audio().WaitForTone(BattleMusic.introFrequency, escape, Patience));
        if (kind.twoPlayer)
            HoldUntilPaddleAt(session, XK_w, RightPaddleColumn, HighestTop);
        EXPECT_TRUE(session.Game().IsRunning());
        EXPECT_EQ(session.ErrorLines(), std::vector<std::string>());
    }
}
