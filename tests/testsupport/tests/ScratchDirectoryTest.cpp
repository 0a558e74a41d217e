/*
 * Checks the life of real scratch directories on disk: their creation, their removal with the
 * owning object, Keep, and the refusal of an unusable parent. The directories under test lie in a
 * scratch directory of the test's own.
 */
#include "testsupport/ScratchDirectory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace
{
const std::string Prefix = "tavorin-scratch-";

constexpr int Several = 5;

TEST(ScratchDirectory, EachIsANewEmptyDirectoryOfItsOwnThatGoesWithItUnlessKept)
{
    const ScratchDirectory parent(Prefix);
    std::vector<std::unique_ptr<ScratchDirectory>> directories;
    std::set<fs::path> paths;
    for (int i = 0; i < Several; ++i)
    {
        directories.push_back(std::make_unique<ScratchDirectory>(Prefix, parent.Path()));
        const fs::path& path = directories.back()->Path();
        // Stops the test here on failure, because fs::is_empty throws for a path that does not
        // exist.
        ASSERT_TRUE(fs::is_directory(path)) << path;
        EXPECT_TRUE(fs::is_empty(path)) << path;
        EXPECT_EQ(path.parent_path(), parent.Path());
        EXPECT_EQ(path.filename().string().rfind(Prefix, 0), 0U) << path;
        // Six characters follow the 16 of the prefix, 22 in all.
        EXPECT_EQ(path.filename().string().size(), Prefix.size() + 6) << path;
        paths.insert(path);
        // Gives removal a directory with contents to delete, and the kept one something to be
        // found by.
        std::ofstream(path / "file") << "taken";
    }
    // The set drops duplicates, so two directories sharing a path would leave fewer than five.
    EXPECT_EQ(paths.size(), static_cast<std::size_t>(Several));

    // A copy, since the path must outlive the object that reset destroys.
    const fs::path removed = directories[0]->Path();
    directories[0].reset();
    EXPECT_FALSE(fs::exists(removed));
    const fs::path kept = directories[1]->Path();
    directories[1]->Keep();
    directories[1].reset();
    EXPECT_TRUE(fs::exists(kept / "file"));
}

TEST(ScratchDirectory, AParentThatIsNoDirectoryIsRefused)
{
    const ScratchDirectory parent(Prefix);
    std::ofstream(parent.Path() / "file") << "not a directory";
    for (const fs::path& refused : {parent.Path() / "missing", parent.Path() / "file"})
        EXPECT_THROW(ScratchDirectory(Prefix, refused), std::runtime_error) << refused;
}
}
