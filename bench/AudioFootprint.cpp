/*
 * Reads the process's resident memory before and after constructing a sound buffer that lives
 * until the function returns, and converts the growth from KiB.
 */
#include "bench/AudioFootprint.hpp"

#include "testsupport/process/ProcessResources.hpp"

#include <SFML/Audio/SoundBuffer.hpp>

#include <unistd.h>

double MeasureAudioFootprintMiB()
{
    const std::size_t before = ProcessResources::Of(getpid()).residentKilobytes;
    const sf::SoundBuffer firstSoundObject;
    const std::size_t after = ProcessResources::Of(getpid()).residentKilobytes;
    return (static_cast<double>(after) - static_cast<double>(before)) / 1024;
}
