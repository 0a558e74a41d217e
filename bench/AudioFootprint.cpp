#include "bench/AudioFootprint.hpp"

#include "bench/ProcessFigures.hpp"

#include <SFML/Audio/SoundBuffer.hpp>

#include <unistd.h>

double MeasureAudioFootprintMiB()
{
    const long before = ProcessFigures::ReadResidentKiB(getpid());
    const sf::SoundBuffer firstSoundObject;
    return static_cast<double>(ProcessFigures::ReadResidentKiB(getpid()) - before) / 1024;
}
