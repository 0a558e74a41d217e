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

// Names in the fixture cache: the oversized picture beside "ressources/", and the start of a
// directory still being written.
const char* const OversizedName = "oversized.png";
const char* const DraftPrefix = "draft-";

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

void WriteOversizedPicture(const std::filesystem::path& path)
{
    sf::Image image;
    image.create(OversizedWidth, OversizedHeight, sf::Color::Magenta);
    if (!image.saveToFile(path.string()))
        throw std::runtime_error("cannot write the oversized picture " + path.string());
}

// Writes the fixture tree and the oversized picture into root.
void WriteAll(const std::filesystem::path& root)
{
    for (const Picture* picture : Pictures)
        WritePicture(root, *picture);
    for (const Sound* sound : Sounds)
        WriteSound(root, *sound);
    WriteOversizedPicture(root / OversizedName);
}

std::filesystem::path MakeTemporaryDirectory(const std::filesystem::path& pattern)
{
    std::string name = pattern.string();
    if (mkdtemp(name.data()) == nullptr)
        throw std::runtime_error("cannot make a directory like " + pattern.string());
    return name;
}

// The fixture files of this build of the test program, made by the first test process that needs
// them and kept beside the program, so that the many short test processes of a run share them
// instead of each encoding the music again. Test processes that find none at the same time each
// make a draft; the first draft renamed into place is the one all of them use.
std::filesystem::path Made()
{
    const std::filesystem::path cache = TAVORIN_E2E_FIXTURE_CACHE;
    // A new build of the program may describe other files, so each build has its own.
    const auto build = std::filesystem::last_write_time("/proc/self/exe").time_since_epoch().count();
    const std::filesystem::path root = cache / std::to_string(static_cast<unsigned long long>(build));
    if (std::filesystem::is_directory(root))
        return root;
    std::filesystem::create_directories(cache);
    const std::filesystem::path draft = MakeTemporaryDirectory(cache / (DraftPrefix + std::string("XXXXXX")));
    WriteAll(draft);
    std::error_code taken;
    std::filesystem::rename(draft, root, taken);
    if (taken)
        std::filesystem::remove_all(draft);
    // Earlier builds' files are of no more use; other processes' drafts are still being written.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(cache))
    {
        std::error_code ignored;
        if (entry.path() != root && entry.path().filename().string().rfind(DraftPrefix, 0) != 0)
            std::filesystem::remove_all(entry.path(), ignored);
    }
    return root;
}

const std::filesystem::path& Root()
{
    static const std::filesystem::path root = Made();
    return root;
}
}

void CopyInto(const std::filesystem::path& directory)
{
    std::filesystem::copy(Root() / "ressources", directory / "ressources", std::filesystem::copy_options::recursive);
}

const std::filesystem::path& OversizedPicture()
{
    static const std::filesystem::path path = Root() / OversizedName;
    return path;
}
}
