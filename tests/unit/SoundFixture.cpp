#include "SoundFixture.hpp"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
constexpr unsigned SampleRate = 44100;
constexpr double Pi = 3.14159265358979323846;

void WriteTone(const std::filesystem::path& path, float seconds, double frequency)
{
    std::filesystem::create_directories(path.parent_path());
    std::vector<sf::Int16> samples(static_cast<std::size_t>(seconds * SampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] =
            static_cast<sf::Int16>(8000.0 * std::sin(2.0 * Pi * frequency * static_cast<double>(i) / SampleRate));
    sf::OutputSoundFile file;
    ASSERT_TRUE(file.openFromFile(path.string(), SampleRate, 1));
    file.write(samples.data(), samples.size());
}

class ScratchRessources : public ::testing::Environment
{
public:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavorin-unit-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory = pattern;
        std::filesystem::current_path(directory);
        WriteTone("ressources/effect/menu.wav", SoundFixture::EffectSeconds, 1000.0);
        WriteTone("ressources/effect/begin.wav", SoundFixture::EffectSeconds, 1500.0);
        WriteTone("ressources/music/menu.ogg", 3.f, 300.0);
        WriteTone("ressources/music/battle.ogg", 3.f, 400.0);
    }

    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }

private:
    std::filesystem::path directory;
};

const ::testing::Environment* const scratch = ::testing::AddGlobalTestEnvironment(new ScratchRessources);
}
