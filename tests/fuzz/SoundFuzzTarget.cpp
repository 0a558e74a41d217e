#include "assets/SoundFileCheck.hpp"
#include "fuzz/FuzzInput.hpp"
#include "series/SfmlSeries.hpp"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/Err.hpp>

#include <cstddef>
#include <cstdint>

// A sound file goes through the game's check for each way the game uses it, and the library opens
// it each way the check lets it through: as an effect, whose every sample is decoded into a buffer
// at once, and as a music, which is opened and then decoded a second at a time while it plays; the
// effect's decoding reads every sample the music would, but for a file longer than an effect holds.

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    LimitEachInputsMemory(*argc, *argv);
    // Sound buffers and musics need an audio output in SFML 2, and the fuzzer has none to play into.
    ChooseSilentAudioOutput();
    // The library closes its output when its last sound object goes and opens it again for the next,
    // which would take most of each input's time: one music that is never opened keeps it open.
    static const sf::Music keepsOutputOpen;
    // The library's complaints about each broken file would drown the fuzzer's own report.
    sf::err().rdbuf(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const InputMemoryLimit memory;
    const std::string path = AsScratchFile(data, size);
    if (!FindSoundFileFault(path, SoundUse::Held))
    {
        sf::SoundBuffer effect;
        static_cast<void>(effect.loadFromFile(path));
    }
    if (!FindSoundFileFault(path, SoundUse::Streamed))
    {
        sf::Music music;
        static_cast<void>(music.openFromFile(path));
    }
    return 0;
}
