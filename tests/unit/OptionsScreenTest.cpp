/*
 * Drives the options screen with key presses and checks its cursor, its settings, its click and
 * the picture columns its rows show. Key lists lead from the fresh cursor on Controls (1) to a
 * row, and PressAll plays them while making sure that the screen neither finishes nor hands over a
 * choice. Columns are brought up to date by SelectCells, so each test calls it between the keys
 * and a look at a column. Clicks outlast the key that caused them, which is why the setting cases
 * wait for silence before the key under test.
 */
#include "app/ImageTable.hpp"
#include "app/ScreenLoop.hpp"
#include "menus/OptionsScreen.hpp"

#include "testsupport/Poll.hpp"
#include "testsupport/display/KeyEvents.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace
{
using Keys = std::vector<sf::Keyboard::Key>;
constexpr auto Up = sf::Keyboard::Key::Up;
constexpr auto Down = sf::Keyboard::Key::Down;
constexpr auto Left = sf::Keyboard::Key::Left;
constexpr auto Right = sf::Keyboard::Key::Right;

// Presses the keys in turn; none of them may finish the screen.
void PressAll(OptionsScreen& screen, const Keys& keys)
{
    // -1 is no row's number, so a choice written by a key that does not finish the screen shows up
    // below.
    std::int8_t choice = -1;
    for (sf::Keyboard::Key key : keys)
        EXPECT_FALSE(screen.React(Press(key), choice));
    EXPECT_EQ(choice, -1);
}

Keys Repeated(sf::Keyboard::Key key, int times)
{
    return Keys(static_cast<std::size_t>(times), key);
}

// The first list is taken by value and extended in place, so the caller's list, often one of the
// shared paths below, stays as it was.
Keys Joined(Keys first, const Keys& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

bool IsClicking(const OptionsScreen& screen)
{
    return screen.GetEffectStatus() == sf::SoundSource::Status::Playing;
}

// Waits until every screen's click has died away, so that a further click can be told apart.
bool AllSilent(const std::vector<std::unique_ptr<OptionsScreen>>& screens)
{
    return PollUntil(std::chrono::seconds(5), [&] {
        // One screen still clicking keeps the whole poll going; an empty list counts as silent at
        // once.
        bool silent = true;
        for (const auto& screen : screens)
            silent = silent && !IsClicking(*screen);
        return silent;
    });
}

// One key pressed on a screen prepared by earlier keys, and what it leaves behind.
struct SettingCase
{
    const char* name;
    // Played from a fresh screen, so it must hold the moves to the row as well as any earlier
    // changes of the setting.
    Keys setup;
    sf::Keyboard::Key key;
    // These three are the values expected after the key, also where the key should leave them
    // alone.
    int musicVolume;
    int soundVolume;
    int antialiasing;
    bool click;
};

// Runs the cases side by side: each screen is prepared, then all wait once for their clicks to
// end, then each gets its key, whose click (or silence) is then the key's own.
void CheckSettingCases(const std::vector<SettingCase>& cases)
{
    const ImageTable images;
    // Held by pointer, so that growing the vector moves the pointers and leaves the screens where
    // they are.
    std::vector<std::unique_ptr<OptionsScreen>> screens;
    for (const SettingCase& c : cases)
    {
        screens.push_back(std::make_unique<OptionsScreen>(images.data()));
        PressAll(*screens.back(), c.setup);
    }
    // Without this wait a click left over from the setup could pass for the key's own, and the
    // cases that expect silence would fail. A failed assertion leaves only this helper, so a test
    // should do nothing after calling it that relies on its success.
    ASSERT_TRUE(AllSilent(screens));
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        // Screens were added in the order of the cases, so one index serves both.
        const SettingCase& c = cases[i];
        OptionsScreen& screen = *screens[i];
        // Taken after the setup and before the key: Left and Right must change a value without
        // moving the cursor.
        const std::int8_t row = screen.GetCursor();
        PressAll(screen, {c.key});
        EXPECT_EQ(screen.GetMusicVolumeSetting(), c.musicVolume) << c.name;
        EXPECT_EQ(screen.GetSoundVolumeSetting(), c.soundVolume) << c.name;
        EXPECT_EQ(screen.GetAntialiasing(), c.antialiasing) << c.name;
        // Has to follow the key closely, since a click that has run out looks the same as none.
        EXPECT_EQ(IsClicking(screen), c.click) << c.name;
        EXPECT_EQ(screen.GetCursor(), row) << c.name;
        // The volumes reach the screen's own music and click, and the music never plays.
        EXPECT_FLOAT_EQ(screen.GetMusicVolume(), static_cast<float>(c.musicVolume)) << c.name;
        EXPECT_FLOAT_EQ(screen.GetEffectVolume(), static_cast<float>(c.soundVolume)) << c.name;
        // Setting a volume must not start the music, not even when it rises from 0 to 4.
        EXPECT_EQ(screen.GetMusicStatus(), sf::SoundSource::Status::Stopped) << c.name;
    }
}

// These paths count from the fresh cursor at 1 and go wrong on a screen that has already moved.
// Two Ups reach Anti-aliasing by wrapping: 1 to 0 (Back), then 0 to 4.
const Keys ToMusic = {Down};
const Keys ToSound = {Down, Down};
const Keys ToAntialiasing = {Up, Up};
const Keys ToBack = {Up};

int LabelColumn(const OptionsScreen& screen, std::int8_t row)
{
    return screen.GetRow(row).label.GetColumn();
}

int SettingColumn(const OptionsScreen& screen, std::int8_t row)
{
    // The setting is reached through a pointer, so ask only for rows that have one; the tests use
    // Anti-aliasing, Music and Sound.
    return screen.GetRow(row).setting->GetColumn();
}
}

TEST(OptionsScreen, FreshScreenHighlightsControlsWithFullBarsAndLowAntialiasing)
{
    const ImageTable images;
    OptionsScreen options(images.data());
    options.SelectCells();
    EXPECT_EQ(options.GetCursor(), 1);
    EXPECT_EQ(options.GetAntialiasing(), 8);
    EXPECT_EQ(options.GetMusicVolumeSetting(), 100);
    EXPECT_EQ(options.GetSoundVolumeSetting(), 100);
    EXPECT_EQ(LabelColumn(options, ControlsRow), 1);
    EXPECT_EQ(SettingColumn(options, AntialiasingRow), 0);
    EXPECT_EQ(SettingColumn(options, MusicRow), 4);
    EXPECT_EQ(SettingColumn(options, SoundRow), 4);
    EXPECT_FALSE(IsClicking(options));
    EXPECT_EQ(options.GetMusicStatus(), sf::SoundSource::Status::Stopped);
}

TEST(OptionsScreen, VolumesStepBy4WithinTheirRangeAndClickOnlyOnAChange)
{
    // 25 steps of 4 bring 100 down to exactly 0, so the Left of the case itself is the 26th and
    // finds nothing left to lower.
    const Keys musicAtZero = Joined(ToMusic, Repeated(Left, 25));
    const Keys soundAtZero = Joined(ToSound, Repeated(Left, 25));
    CheckSettingCases({
        {"Left on Music from 100", ToMusic, Left, 96, 100, 8, true},
        {"Right on Music at 100", ToMusic, Right, 100, 100, 8, false},
        {"26th Left on Music", musicAtZero, Left, 0, 100, 8, false},
        {"Right on Music from 0", musicAtZero, Right, 4, 100, 8, true},
        {"Left on Sound from 100", ToSound, Left, 100, 96, 8, true},
        {"Right on Sound at 100", ToSound, Right, 100, 100, 8, false},
        {"26th Left on Sound", soundAtZero, Left, 100, 0, 8, false},
        {"Right on Sound from 0", soundAtZero, Right, 100, 4, 8, true},
    });
}

TEST(OptionsScreen, AntialiasingClicksOnlyOnARealChangeAndOtherRowsIgnoreLeftAndRight)
{
    // The Right in the setup raises the level from 8 to 16 and clicks, so these cases depend on
    // the wait for silence.
    const Keys highAntialiasing = Joined(ToAntialiasing, {Right});
    CheckSettingCases({
        {"Left on Anti-aliasing at 8", ToAntialiasing, Left, 100, 100, 8, false},
        {"Right on Anti-aliasing at 8", ToAntialiasing, Right, 100, 100, 16, true},
        {"Right on Anti-aliasing at 16", highAntialiasing, Right, 100, 100, 16, false},
        {"Left on Anti-aliasing at 16", highAntialiasing, Left, 100, 100, 8, true},
        {"Left on Controls", {}, Left, 100, 100, 8, false},
        {"Right on Controls", {}, Right, 100, 100, 8, false},
        {"Left on Back", ToBack, Left, 100, 100, 8, false},
        {"Right on Back", ToBack, Right, 100, 100, 8, false},
    });
}

TEST(OptionsScreen, EachVolumeBarShowsItsOwnVolume)
{
    // Which fill level shows which volume is VolumeSetting's; here each bar follows its own setting.
    const ImageTable images;
    OptionsScreen options(images.data());
    PressAll(options, Joined(ToMusic, {Left}));
    options.SelectCells();
    // One step down to 96 already takes the bar from column 4 to 3, while Sound stays full.
    EXPECT_EQ(SettingColumn(options, MusicRow), 3);
    EXPECT_EQ(SettingColumn(options, SoundRow), 4);
    // The cursor is still on Music, so a single Down reaches Sound; 13 steps of 4 then take it
    // from 100 to 48.
    PressAll(options, Joined({Down}, Repeated(Left, 13)));
    options.SelectCells();
    EXPECT_EQ(options.GetSoundVolumeSetting(), 48);
    EXPECT_EQ(SettingColumn(options, SoundRow), 1);
    EXPECT_EQ(SettingColumn(options, MusicRow), 3);
}

TEST(OptionsScreen, AntialiasingValueShowsTheHighLevelOnlyWhileItsRowIsHighlighted)
{
    const ImageTable images;
    OptionsScreen options(images.data());
    struct Step
    {
        Keys keys;
        int valueColumn;
    };
    // The steps share one screen and build on each other, so their order matters: each starts from
    // the row and level the one before left. From Back, for instance, three Downs pass Controls
    // and Music to reach Sound, and the last step needs just one more to be on Anti-aliasing.
    const Step steps[] = {
        {ToAntialiasing, 0},  // level 8
        {{Right}, 1},         // level 16 on its own row
        {{Up}, 0},            // still 16, but Sound is highlighted
        {{Down}, 1},
        {{Down}, 0},  // Back
        {{Down, Down, Down}, 0},
        {{Down, Left}, 0},  // level 8 again
    };
    for (const Step& step : steps)
    {
        PressAll(options, step.keys);
        options.SelectCells();
        // The level stays 16 from the second step to the sixth, so the column changes there
        // through the cursor alone.
        EXPECT_EQ(SettingColumn(options, AntialiasingRow), step.valueColumn)
            << "cursor " << int{options.GetCursor()} << ", level " << int{options.GetAntialiasing()};
    }
}

TEST(OptionsScreen, CursorWalksAndWrapsWithAClickOnEveryMove)
{
    const ImageTable images;
    struct Case
    {
        Keys keys;
        int cursor;
        bool click;
    };
    const Case cases[] = {
        {{}, 1, false},
        {{Up}, 0, true},            // Controls wraps up to Back
        {{Up, Down}, 1, true},      // Back wraps down to Controls
        {{Up, Up}, 4, true},        // Back up to Anti-aliasing
        {{Up, Up, Down}, 0, true},  // Anti-aliasing down to Back
        {{Down}, 2, true},
        {{Down, Down}, 3, true},
        {{Down, Down, Down}, 4, true},
        {{Down, Down, Down, Down}, 0, true},
        {{Down, Down, Down, Down, Down}, 1, true},
        {{sf::Keyboard::Key::W, sf::Keyboard::Key::Space, sf::Keyboard::Key::S}, 1, false},
    };
    for (const Case& c : cases)
    {
        OptionsScreen options(images.data());
        PressAll(options, c.keys);
        // Run even when no key was pressed, as the row looks checked below come from this call and
        // not from React.
        options.SelectCells();
        EXPECT_EQ(options.GetCursor(), c.cursor) << c.keys.size() << " keys";
        EXPECT_EQ(IsClicking(options), c.click) << c.keys.size() << " keys";
        // Exactly the highlighted row shows its second look; rows by cursor value 0 to 4.
        for (std::int8_t row = 0; row < 5; ++row)
            EXPECT_EQ(LabelColumn(options, row), row == c.cursor ? 1 : 0)
                << "row " << int{row} << ", cursor " << c.cursor;
    }
}

TEST(OptionsScreen, ReturnHandsOverTheHighlightedRowOnEveryRowAndTheLoopReadsItAsTheNextScreen)
{
    const ImageTable images;
    struct Case
    {
        const char* row;
        Keys keys;
        int choice;
        ScreenKind next;
    };
    // The choice is simply the cursor's row number, and ChooseScreen reads it by the same numbers
    // as a choice from the main menu. Return on Controls therefore hands over 1, which leads to a
    // one-player match, and Music's 2 to a two-player match.
    const Case cases[] = {
        {"Back", ToBack, 0, ScreenKind::Menu},
        {"Controls", {}, 1, ScreenKind::OnePlayerMatch},
        {"Music", ToMusic, 2, ScreenKind::TwoPlayerMatch},
        {"Sound", ToSound, 3, ScreenKind::Menu},  // 3 names no screen
        {"Anti-aliasing", ToAntialiasing, 4, ScreenKind::Options},
    };
    for (const Case& c : cases)
    {
        // Left alters a value only on Music and Sound, from 100 to 96; on Back, Controls and
        // Anti-aliasing at level 8 it changes nothing.
        OptionsScreen options(images.data());
        // A changed setting does not keep Return from acting.
        PressAll(options, Joined(c.keys, {Left}));
        std::int8_t choice = -1;
        EXPECT_TRUE(options.React(Press(sf::Keyboard::Key::Enter), choice)) << c.row;
        EXPECT_EQ(choice, c.choice) << c.row;
        EXPECT_EQ(ChooseScreen(choice), c.next) << c.row;
    }
}

TEST(OptionsScreen, ReleasesAndOtherEventsDoNothing)
{
    const ImageTable images;
    OptionsScreen options(images.data());
    std::int8_t choice = -1;
    // Down and Left would move the cursor or a value and Enter would finish the screen if pressed,
    // so an event whose kind was ignored would show in the checks.
    for (sf::Keyboard::Key key : {Down, Left, sf::Keyboard::Key::Enter, sf::Keyboard::Key::Escape})
    {
        EXPECT_FALSE(options.React(OtherEvent(key), choice));
        EXPECT_FALSE(options.React(Release(key), choice));
    }
    EXPECT_EQ(choice, -1);
    EXPECT_EQ(options.GetCursor(), 1);
    EXPECT_FALSE(IsClicking(options));
}
