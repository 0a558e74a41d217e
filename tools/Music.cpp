/*
 * Composes the two pieces of music from chord progressions and tunes held as text. Small helpers
 * each write one part, such as bass, broken chords or drums, over a progression from a given
 * start, and the two public functions lay those parts out section by section. Positions are
 * counted in eighth-note steps, while note lengths handed to the synth are in seconds, hence the
 * many products with a step length. Parts may be written in any order, because each hit names its
 * own step; the room echo and the finishing come once the whole score is released as a mix.
 */
#include "Music.hpp"

#include "Score.hpp"

#include <string>

namespace
{
// ---- The menu piece: 80 beats a minute, steps of an eighth, eight steps a bar. ----

constexpr double MenuStep = 60.0 / 80.0 / 2.0;
constexpr double MenuBar = 8.0;

// A chord without a number fills a bar; F:4 G:4 share one. Each of the two progressions comes to 8
// bars, the length of the sections they are used in.
const char* const MenuVerse = "C Am F G C Am F:4 G:4 C";
const char* const MenuBridge = "F G Em Am Dm G C C";
// Each entry is a note and its length in steps, with "-" for a rest, and the wider gaps separate
// bars. The tune adds up to 64 steps; a change that breaks the sum shifts it against the chords,
// which are written separately.
const char* const MenuTheme = "E5:4 G5:2 E5:2  C5:4 D5:2 E5:2  F5:3 E5:1 D5:2 C5:2  D5:6 -:2 "
                              "E5:4 G5:2 C6:2  B5:2 A5:2 G5:2 E5:2  F5:2 A5:2 G5:2 D5:2  C5:8";
const char* const MenuBridgeTheme = "A5:3 G5:1 F5:2 A5:2  G5:4 D5:4  E5:2 G5:2 B5:2 G5:2  A5:6 E5:2 "
                                    "F5:3 E5:1 D5:2 F5:2  G5:2 B5:2 D6:2 B5:2  C6:4 G5:2 E5:2  E5:2 D5:2 C5:4";

// Broken chords: the chord's tones walked up and down in eighths.
void MenuArpeggio(Score& score, double start, const std::string& progression, const Instrument& instrument, float gain)
{
    // Indices into the chord's tones, so a chord needs at least four. The count restarts with each
    // change: a full bar walks up and back, while a four-step chord only climbs from 0 to 3.
    const int order[] = {0, 1, 2, 3, 2, 1, 2, 1};
    double step = start;
    for (const Change& change : Progression(progression, MenuBar))
        for (int i = 0; i < static_cast<int>(change.steps); ++i)
            score.Hit(step++, instrument(NoteFrequency(change.chord->tones[order[i % 8]]), MenuStep), gain, 0.35f);
}

void MenuPads(Score& score, Synth& synth, double start, const std::string& progression, float gain)
{
    double step = start;
    for (const Change& change : Progression(progression, MenuBar))
    {
        // Tones above 64 drop an octave, which keeps the pads low and close together: 67 becomes
        // 55, while 64 stays.
        for (const int tone : change.chord->tones)
            score.Hit(step, synth.Pad(NoteFrequency(tone - 12 * (tone > 64)), change.steps * MenuStep), gain, 0.5f);
        // A pad lasts for its whole chord, so the position moves once per change and not once per
        // note.
        step += change.steps;
    }
}

void MenuBass(Score& score, Synth& synth, double start, const std::string& progression, float gain)
{
    double step = start;
    for (const Change& change : Progression(progression, MenuBar))
    {
        const int root = change.chord->bass;
        // Root, then the fifth in the second half of a full bar.
        score.Hit(step,
                  synth.Bass(NoteFrequency(root), change.steps > 4 ? 3.5 * MenuStep : change.steps * MenuStep * 0.9),
                  gain, 0.1f);
        // A chord of four steps or fewer gets the root alone, since a note four steps on would
        // already fall in the next chord. Seven semitones above the root is its fifth.
        if (change.steps > 4)
            score.Hit(step + 4, synth.Bass(NoteFrequency(root + 7), 3.5 * MenuStep), gain * 0.8f, 0.1f);
        step += change.steps;
    }
}

// Soft time-keeping: a low knock on the first and third beat, a shaker on every off-beat.
void MenuPulse(Score& score, Synth& synth, double start, int bars, float gain)
{
    for (int bar = 0; bar < bars; ++bar)
    {
        // A beat is two steps, so the third beat is at step 4 and the shakers fall on steps 1, 3,
        // 5 and 7.
        const double first = start + bar * MenuBar;
        score.Hit(first, synth.Kick(0.f), gain, 0.05f);
        score.Hit(first + 4, synth.Kick(0.f), gain * 0.7f, 0.05f);
        for (int beat = 0; beat < 4; ++beat)
            score.Hit(first + 2 * beat + 1, synth.Shaker(), gain * 0.35f, 0.2f);
        // Every second bar ends with a quiet wood block, on the same step as the last shaker.
        if (bar % 2 == 1)
            score.Hit(first + 7, synth.WoodBlock(880.0, 0.1), gain * 0.25f, 0.3f);
    }
}

// ---- The battle piece: 140 beats a minute, steps of an eighth, eight steps a bar. ----

constexpr double BattleStep = 60.0 / 140.0 / 2.0;
constexpr double BattleBar = 8.0;

// Both progressions are 8 bars long, to match the sections and the 64-step tunes played over them.
const char* const BattleVerse = "Am F C G Am F C G";
const char* const BattleBridge = "Dm Am F E Dm Am F E";
// The three battle tunes are 64 steps each. Verse and high verse share one progression, so a
// changed chord there has to suit both tunes.
const char* const BattleTheme =
    "A4:2 C5:2 E5:2 A5:2  G5:2 F5:2 E5:2 C5:2  E5:3 D5:1 E5:2 G5:2  D5:4 B4:2 D5:2 "
    "A5:2 G5:1 A5:1 E5:2 C5:2  F5:2 A5:2 C6:2 A5:2  G5:2 E5:2 C5:2 E5:2  D5:3 E5:1 D5:2 B4:2";
const char* const BattleThemeHigh =
    "A5:2 E5:2 A5:2 C6:2  C6:2 A5:2 F5:2 A5:2  G5:3 E5:1 G5:2 C6:2  B5:4 G5:2 D5:2 "
    "E5:1 A5:1 C6:2 B5:2 A5:2  A5:2 F5:2 C5:2 F5:2  E5:2 G5:2 C6:2 E6:2  D6:3 C6:1 B5:2 G5:2";
// The G sharps fall in bars 4 and 8, over the E chords, where they are the major third; a plain G
// would clash with the stabs and the run.
const char* const BattleBridgeTheme = "F5:4 E5:2 D5:2  E5:4 C5:2 A4:2  C5:2 D5:2 F5:2 A5:2  G#5:4 E5:4 "
                                      "D5:2 F5:2 A5:2 D6:2  C6:4 A5:2 E5:2  F5:2 A5:2 G5:2 F5:2  E5:4 G#4:2 B4:2";

// Driving bass in eighths: the root, with a jump to the octave on the last eighth of each bar.
void BattleBass(Score& score, Synth& synth, double start, const std::string& progression, float gain)
{
    double step = start;
    for (const Change& change : Progression(progression, BattleBar))
        for (int i = 0; i < static_cast<int>(change.steps); ++i)
        {
            // The octave jump comes at index 3 as well as 7, counted from the start of the chord,
            // so a chord of only four steps still gets one.
            const int pitch = change.chord->bass + (i == 7 || i == 3 ? 12 : 0);
            score.Hit(step++, synth.Pluck(NoteFrequency(pitch), BattleStep * 0.9, 0.35f), gain, 0.05f);
            // The line above has already moved the position on, so one is taken off to strike this
            // lower octave together with the plucked note.
            score.Hit(step - 1, synth.Bass(NoteFrequency(pitch - 12), BattleStep * 0.7), gain * 0.6f, 0.f);
        }
}

// Chord stabs on the off-beats, plucked.
void BattleStabs(Score& score, Synth& synth, double start, const std::string& progression, float gain)
{
    double step = start;
    for (const Change& change : Progression(progression, BattleBar))
    {
        // Odd steps are the off-beats, and the lowest three entries of the chord's tones are
        // struck together on each.
        for (int i = 1; i < static_cast<int>(change.steps); i += 2)
            for (int tone = 0; tone < 3; ++tone)
                score.Hit(step + i, synth.Pluck(NoteFrequency(change.chord->tones[tone]), BattleStep * 0.6, 0.6f), gain,
                          0.25f);
        step += change.steps;
    }
}

// Running sixteenths over the chord, on the marimba.
void BattleRun(Score& score, Synth& synth, double start, const std::string& progression, float gain)
{
    // Unlike the menu's pattern this ends on index 3, so the repeat within a bar drops from the
    // top tone back to the first.
    const int order[] = {0, 1, 2, 3, 2, 1, 2, 3};
    double step = start;
    for (const Change& change : Progression(progression, BattleBar))
    {
        // Two notes per step: a full bar gives 16, the last at step 7.5. Every fourth note starts
        // a beat and is played at full gain, the rest at 0.7.
        for (int i = 0; i < 2 * static_cast<int>(change.steps); ++i)
            score.Hit(step + 0.5 * i,
                      synth.Marimba(NoteFrequency(change.chord->tones[order[i % 8]] + 12), BattleStep / 2.0),
                      gain * (i % 4 == 0 ? 1.f : 0.7f), 0.3f);
        step += change.steps;
    }
}

enum class Beat
{
    Full,      // kick on every beat, snare on two and four, hats in eighths
    HalfTime,  // kick on one, snare on three: the breather
    Roll       // a full bar whose last half rolls into the next section
};

void BattleDrums(Score& score, Synth& synth, double start, int bars, Beat beat, float gain)
{
    for (int bar = 0; bar < bars; ++bar)
    {
        const double first = start + bar * BattleBar;
        // Only the last bar of a Roll section rolls; the bars before it are played like Full, so
        // the number of bars passed in decides where the fill lands.
        const bool rolling = beat == Beat::Roll && bar == bars - 1;
        if (beat == Beat::HalfTime)
        {
            score.Hit(first, synth.Kick(1.f), gain, 0.f);
            score.Hit(first + 4, synth.Snare(), gain * 0.5f, 0.2f);
        }
        else
            for (int kick = 0; kick < 4; ++kick)
                score.Hit(first + 2 * kick, synth.Kick(1.f), gain, 0.f);
        // The rolling bar drops both its regular snares, as the roll takes over the second half.
        if (beat != Beat::HalfTime && !rolling)
        {
            score.Hit(first + 2, synth.Snare(), gain * 0.55f, 0.2f);
            score.Hit(first + 6, synth.Snare(), gain * 0.55f, 0.2f);
        }
        // Eight snares half a step apart, from step 4 to 7.5, swelling from 0.25 to 0.6 of the
        // gain and leading straight into the next section.
        if (rolling)
            for (int hit = 0; hit < 8; ++hit)
                score.Hit(first + 4 + 0.5 * hit, synth.Snare(), gain * (0.25f + 0.05f * static_cast<float>(hit)), 0.2f);
        // Off-beat hats are louder than those on the beat. The hat opens on the last eighth of
        // every fourth bar, counted from the start of the section.
        for (int hat = 0; hat < 8; ++hat)
            score.Hit(first + hat, synth.HiHat(hat == 7 && bar % 4 == 3), gain * (hat % 2 == 0 ? 0.18f : 0.26f), 0.1f);
    }
}

// A crash at the head of a section: an open hat over a kick.
void Crash(Score& score, Synth& synth, double step, float gain)
{
    // Only the hat is added here. The kick beneath it comes from the section's drums, which begin
    // on the same step, or from the caller, as in the final hit.
    score.Hit(step, synth.HiHat(true), gain, 0.4f);
}
}

Mix MakeMenuMusic()
{
    Synth synth(10);
    const Instrument marimba = [&synth](double f, double s) { return synth.Marimba(f, s); };
    // The harp and the bell ring on past the written length, by 1.2 and 1.5 seconds, so their
    // notes overlap; the bass is cut to 0.9 of its length to keep its notes apart. The lambdas
    // refer to the local synth and must not outlive it.
    const Instrument harp = [&synth](double f, double s) { return synth.Pluck(f, s + 1.2, 0.55f); };
    const Instrument bell = [&synth](double f, double s) { return synth.Bell(f, s + 1.5); };
    const Instrument bass = [&synth](double f, double s) { return synth.Bass(f, s * 0.9); };

    // Intro 4 bars, verse 8, bridge 8, verse again 8, then the closing: two bars and a held chord that rings out.
    constexpr double Intro = 0;
    // Section starts in steps, each built on the one before: 32, 96, 160 and 224. Lengthening a
    // section moves everything after it, but its progression, tune and bar count have to grow with
    // it.
    constexpr double Verse = Intro + 4 * MenuBar;
    constexpr double Bridge = Verse + 8 * MenuBar;
    constexpr double Reprise = Bridge + 8 * MenuBar;
    constexpr double Closing = Reprise + 8 * MenuBar;
    // Two bars and a chord of 12 steps make 28 steps, or 3.5 bars.
    constexpr double End = Closing + 3.5 * MenuBar;
    // 252 steps of 0.375 seconds are 94.5 seconds; the extra 4.5 leave room for the last chord to
    // ring, as notes past the end would be cut.
    Score score(MenuStep, End * MenuStep + 4.5);

    // The parts build up by section: pads and broken chords alone here, bass and tune from the
    // verse, the pulse from the bridge.
    MenuPads(score, synth, Intro, "C Am F G", 0.07f);
    MenuArpeggio(score, Intro, "C Am F G", marimba, 0.2f);

    MenuPads(score, synth, Verse, MenuVerse, 0.07f);
    MenuArpeggio(score, Verse, MenuVerse, marimba, 0.16f);
    MenuBass(score, synth, Verse, MenuVerse, 0.3f);
    score.Play(Verse, MenuTheme, harp, 0.42f, 0.4f);

    MenuPads(score, synth, Bridge, MenuBridge, 0.07f);
    MenuArpeggio(score, Bridge, MenuBridge, marimba, 0.14f);
    MenuBass(score, synth, Bridge, MenuBridge, 0.3f);
    MenuPulse(score, synth, Bridge, 8, 0.35f);
    score.Play(Bridge, MenuBridgeTheme, harp, 0.42f, 0.4f);

    MenuPads(score, synth, Reprise, MenuVerse, 0.07f);
    // The reprise swaps the instruments: the harp takes the broken chords and the marimba the
    // tune.
    MenuArpeggio(score, Reprise, MenuVerse, harp, 0.12f);
    MenuBass(score, synth, Reprise, MenuVerse, 0.3f);
    // One bar short of the section, so the pulse stops before the closing begins.
    MenuPulse(score, synth, Reprise, 7, 0.3f);
    score.Play(Reprise, MenuTheme, marimba, 0.45f, 0.4f);
    // A slow bell line over the second half: four notes of a bar each, the first of them a tone of
    // the C chord beneath.
    score.Play(Reprise + 4 * MenuBar, "G5:8 E5:8 F5:8 C5:8", bell, 0.1f, 0.5f);

    // Closing: the verse's last turn, landing on a held C major chord.
    MenuPads(score, synth, Closing, "F G C:12", 0.07f);
    MenuArpeggio(score, Closing, "F G", marimba, 0.12f);
    // Written out by hand, with root and fifth in the first two bars, because MenuBass would put a
    // fifth into the held chord. Pads, bass and tune each come to 28 steps here.
    score.Play(Closing, "F2:4 C3:4 G2:4 D3:4 C3:12", bass, 0.3f, 0.1f);
    score.Play(Closing, "A5:3 G5:1 F5:2 A5:2  G5:4 B4:2 D5:2  C5:12", harp, 0.42f, 0.4f);
    // The final chord at step 240, 90 seconds in, is struck all at once, as the broken chords end
    // with the bar before.
    for (const int tone : ChordNamed("C").tones)
        score.Hit(Closing + 2 * MenuBar, synth.Marimba(NoteFrequency(tone), 2.0), 0.12f, 0.5f);
    score.Hit(Closing + 2 * MenuBar, synth.Bell(NoteFrequency(84), 5.0), 0.1f, 0.5f);

    Mix mix = score.Release();
    mix.AddRoom(0.35f);
    // The fade covers the last 2.5 of 99 seconds, where only the held chord is still sounding.
    mix.Finish(-3.f, 0.01, 2.5);
    return mix;
}

Mix MakeBattleMusic()
{
    Synth synth(20);
    const Instrument xylophone = [&synth](double f, double s) { return synth.Xylophone(f, s); };
    const Instrument lead = [&synth](double f, double s) { return synth.Lead(f, s); };

    // Sections in bars: intro 4, verse 8, high verse 8, bridge 8, break 4, build 4,
    // verse 8, high verse 8, bridge 8, high bridge 8, last verse 8, then the final hit.
    constexpr double Intro = 0;
    // Starts in steps: verse 32, high verse 96, bridge 160, break 224, build 256, and so on to the
    // finale at 608, which falls about 130.3 seconds in.
    constexpr double Verse = Intro + 4 * BattleBar;
    constexpr double HighVerse = Verse + 8 * BattleBar;
    constexpr double Bridge = HighVerse + 8 * BattleBar;
    constexpr double Break = Bridge + 8 * BattleBar;
    constexpr double Build = Break + 4 * BattleBar;
    constexpr double Verse2 = Build + 4 * BattleBar;
    constexpr double HighVerse2 = Verse2 + 8 * BattleBar;
    constexpr double Bridge2 = HighVerse2 + 8 * BattleBar;
    constexpr double HighBridge = Bridge2 + 8 * BattleBar;
    constexpr double LastVerse = HighBridge + 8 * BattleBar;
    constexpr double Finale = LastVerse + 8 * BattleBar;
    Score score(BattleStep, Finale * BattleStep + 5.0);

    BattleBass(score, synth, Intro, "Am F C G", 0.32f);
    // With four bars passed, the fourth rolls into the first verse.
    BattleDrums(score, synth, Intro, 4, Beat::Roll, 0.55f);

    // The repeats share one loop although they lie far apart in time. A quieter lead doubles the
    // xylophone's tune.
    for (const double verse : {Verse, Verse2, LastVerse})
    {
        Crash(score, synth, verse, 0.6f);
        BattleBass(score, synth, verse, BattleVerse, 0.32f);
        BattleStabs(score, synth, verse, BattleVerse, 0.08f);
        BattleDrums(score, synth, verse, 8, Beat::Full, 0.55f);
        score.Play(verse, BattleTheme, xylophone, 0.4f, 0.3f);
        score.Play(verse, BattleTheme, lead, 0.1f, 0.3f, 0, 0.9);
    }
    for (const double verse : {HighVerse, HighVerse2})
    {
        Crash(score, synth, verse, 0.6f);
        BattleBass(score, synth, verse, BattleVerse, 0.32f);
        BattleRun(score, synth, verse, BattleVerse, 0.1f);
        BattleDrums(score, synth, verse, 8, Beat::Roll, 0.55f);
        score.Play(verse, BattleThemeHigh, xylophone, 0.38f, 0.3f);
        // The lead is passed -12, an octave in semitones, and so supports the xylophone from
        // below.
        score.Play(verse, BattleThemeHigh, lead, 0.12f, 0.3f, -12, 0.9);
    }
    // The third bridge is raised by 12 semitones and its drums roll into the last verse. Comparing
    // doubles for equality is exact here, because the loop variable is a copy of the constant
    // itself.
    for (const double bridge : {Bridge, Bridge2, HighBridge})
    {
        Crash(score, synth, bridge, 0.6f);
        BattleBass(score, synth, bridge, BattleBridge, 0.32f);
        BattleStabs(score, synth, bridge, BattleBridge, 0.07f);
        BattleDrums(score, synth, bridge, 8, bridge == HighBridge ? Beat::Roll : Beat::Full, 0.55f);
        score.Play(bridge, BattleBridgeTheme, lead, 0.16f, 0.35f, bridge == HighBridge ? 12 : 0, 0.95);
        score.Play(bridge, BattleBridgeTheme, xylophone, 0.22f, 0.3f, bridge == HighBridge ? 12 : 0);
    }
    // The running marimba comes on top of what the loops above wrote for these two sections,
    // thickening the last 16 bars before the finale.
    BattleRun(score, synth, HighBridge, BattleBridge, 0.08f);
    BattleRun(score, synth, LastVerse, BattleVerse, 0.08f);

    // The break: half-time drums, held chords and the running marimba; then the build back.
    for (const double section : {Break, Build})
        BattleRun(score, synth, section, "Am F C G", 0.12f);
    // One pass covers both break and build: the eight chords are four bars of each, and they match
    // the run written twice above. Changing either length means changing this progression too.
    double step = Break;
    for (const Change& change : Progression("Am F C G Am F C G", BattleBar))
    {
        for (const int tone : change.chord->tones)
            score.Hit(step, synth.Pad(NoteFrequency(tone), change.steps * BattleStep), 0.06f, 0.5f);
        score.Hit(step, synth.Bass(NoteFrequency(change.chord->bass - 12), change.steps * BattleStep * 0.9), 0.3f, 0.f);
        step += change.steps;
    }
    BattleDrums(score, synth, Break, 4, Beat::HalfTime, 0.5f);
    BattleDrums(score, synth, Build, 4, Beat::Roll, 0.45f);
    // The driving bass returns for the last two bars of the build, over the C and G that the pads
    // hold there, while the long bass notes continue beneath.
    BattleBass(score, synth, Build + 2 * BattleBar, "C G", 0.25f);

    // The final hit: the whole band on A minor, ringing out.
    Crash(score, synth, Finale, 0.8f);
    // No drum section covers the finale, so the kick under the crash is added here.
    score.Hit(Finale, synth.Kick(1.f), 0.7f, 0.f);
    for (const int tone : ChordNamed("Am").tones)
    {
        score.Hit(Finale, synth.Xylophone(NoteFrequency(tone + 12), 1.0), 0.25f, 0.4f);
        score.Hit(Finale, synth.Pad(NoteFrequency(tone), 1.5), 0.08f, 0.5f);
    }
    // Bass and bell both sound an A, four octaves apart, framing the chord. The bell's 3.5 seconds
    // fit within the 5 left after the finale's start.
    score.Hit(Finale, synth.Bass(NoteFrequency(33), 1.8), 0.4f, 0.1f);
    score.Hit(Finale, synth.Bell(NoteFrequency(81), 3.5), 0.12f, 0.5f);

    Mix mix = score.Release();
    // The echo goes in before the saturation, so both are rounded off together; Finish then brings
    // the full-scale peak down to -3 dB.
    mix.AddRoom(0.25f);
    // Driven a little harder than the menu's piece: louder, with the drums' peaks rounded off.
    mix.Saturate(1.5f);
    mix.Finish(-3.f, 0.01, 1.5);
    return mix;
}
