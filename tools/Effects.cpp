#include "Effects.hpp"

Mix MakeClick()
{
    constexpr double Length = 0.07;
    Synth synth(1);
    Mix click(Length);
    click.Add(synth.WoodBlock(1250.0, Length), 0.0, 1.f);
    // Soft: it sounds on every cursor move, so it stays well below the music.
    click.Finish(-10.f, 0.001, 0.02);
    return click;
}

Mix MakeBeginCue()
{
    constexpr double Length = 1.2;
    constexpr double Step = 0.07;
    Synth synth(2);
    Mix cue(Length);
    // C major, rising: C6 E6 G6 C7, then the chord rings under a high bell.
    const int run[] = {84, 88, 91, 96};
    for (int index = 0; index < 4; ++index)
        cue.Add(synth.Xylophone(NoteFrequency(run[index]), 0.3), Step * index, 0.7f, 0.3f);
    for (const int note : {72, 79, 84, 88})
        cue.Add(synth.Bell(NoteFrequency(note), Length - 4 * Step), 4 * Step, 0.28f, 0.3f);
    cue.Add(synth.Bell(NoteFrequency(100), 0.6), 4 * Step, 0.12f, 0.3f);
    cue.AddRoom(0.4f);
    cue.Finish(-1.5f, 0.001, 0.25);
    return cue;
}
