#include "FixtureAssets.hpp"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <SFML/Config.hpp>
#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace FixtureAssets
{
namespace
{
constexpr unsigned SampleRate = 44100;
constexpr double Pi = 3.14159265358979323846;

// Long enough to keep the tones' ends from clicking, short next to the shortest tone.
constexpr double FadeSeconds = 0.02;

const Picture* const Pictures[] = {&Icon,          &MenuBackground,    &MatchBackground,   &OnePlayerButton,
                                   &TwoPlayerButton, &OnlineButton,    &OptionsButton,     &Paddle,
                                   &Ball,          &SettingsButton,    &AntialiasingLabel, &AntialiasingValue,
                                   &BackButton,    &ControlsLabel,     &MusicLabel,        &SoundLabel,
                                   &VolumeBar};

const Sound* const Sounds[] = {&Click, &BeginSound, &MenuMusic, &BattleMusic};

void WritePicture(const std::filesystem::path& root, const Picture& picture)
{
    sf::Image image;
    image.create(static_cast<unsigned>(picture.columns * picture.cellWidth), static_cast<unsigned>(picture.cellHeight));
    for (int x = 0; x < picture.columns * picture.cellWidth; ++x)
        for (int y = 0; y < picture.cellHeight; ++y)
            image.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y),
                           picture.cells[static_cast<std::size_t>(x / picture.cellWidth)]);
    const std::filesystem::path path = root / picture.path;
    std::filesystem::create_directories(path.parent_path());
    if (!image.saveToFile(path.string()))
        throw std::runtime_error("cannot write fixture picture " + path.string());
}

// Adds a tone with soft ends, from start to end seconds, to samples.
void AddTone(std::vector<double>& samples, double frequency, double start, double end)
{
    const auto first = static_cast<std::size_t>(start * SampleRate);
    const auto last = std::min(samples.size(), static_cast<std::size_t>(end * SampleRate));
    for (std::size_t i = first; i < last; ++i)
    {
        const double time = static_cast<double>(i) / SampleRate - start;
        const double fade = std::min({1.0, time / FadeSeconds, (end - start - time) / FadeSeconds});
        samples[i] += ToneAmplitude * fade * std::sin(2.0 * Pi * frequency * time);
    }
}

void WriteSound(const std::filesystem::path& root, const Sound& sound)
{
    std::vector<double> tones(static_cast<std::size_t>(sound.seconds * SampleRate));
    const double introEnd = sound.introFrequency > 0.0 ? MusicIntroSeconds : 0.0;
    AddTone(tones, sound.introFrequency, 0.0, introEnd);
    AddTone(tones, sound.frequency, introEnd, sound.seconds);
    std::vector<sf::Int16> samples(tones.size());
    for (std::size_t i = 0; i < tones.size(); ++i)
        samples[i] = static_cast<sf::Int16>(std::lround(32767.0 * tones[i]));
    const std::filesystem::path path = root / sound.path;
    std::filesystem::create_directories(path.parent_path());
    // The extension picks the encoder: WAV for the effects, Ogg Vorbis for the music.
    sf::OutputSoundFile file;
    if (!file.openFromFile(path.string(), SampleRate, 1))
        throw std::runtime_error("cannot write fixture sound " + path.string());
    file.write(samples.data(), samples.size());
}

// The fixture tree of this run of the test program, made on first use and removed at its end.
class Tree
{
public:
    Tree()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavorin-e2e-assets-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a directory for the fixture assets");
        root = pattern;
        for (const Picture* picture : Pictures)
            WritePicture(root, *picture);
        for (const Sound* sound : Sounds)
            WriteSound(root, *sound);
    }

    ~Tree()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    const std::filesystem::path& Root() const
    {
        return root;
    }

private:
    std::filesystem::path root;
};
}

void CopyInto(const std::filesystem::path& directory)
{
    static const Tree tree;
    std::filesystem::copy(tree.Root(), directory, std::filesystem::copy_options::recursive);
}
}
