// The unit tests run in a scratch directory that holds the end-to-end tests' own "./ressources/"
// tree, so that a screen's sounds really play (into the audio library's silent output), a test can
// see whether they do, and the image table finds every picture.

#include "testsupport/ScratchDirectory.hpp"
#include "testsupport/fixture/FixtureAssets.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace
{
class ScratchRessources : public ::testing::Environment
{
public:
    void SetUp() override
    {
        directory.emplace("tavorin-unit-");
        std::filesystem::current_path(directory->Path());
        FixtureAssets::CopyInto(directory->Path());
    }

    void TearDown() override
    {
        directory.reset();
    }

private:
    std::optional<ScratchDirectory> directory;
};

const ::testing::Environment* const scratch = ::testing::AddGlobalTestEnvironment(new ScratchRessources);
}
