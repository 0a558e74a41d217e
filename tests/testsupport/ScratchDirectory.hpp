#ifndef TAVORIN_TESTS_TESTSUPPORT_SCRATCHDIRECTORY_HPP
#define TAVORIN_TESTS_TESTSUPPORT_SCRATCHDIRECTORY_HPP

#include <filesystem>
#include <string>

/// A new, empty directory of one's own, removed with everything in it when this goes, unless it is kept.
class ScratchDirectory
{
public:
    /// \brief Makes a directory in parent named prefix and six characters that no other directory there has;
    /// throws if it cannot.
    explicit ScratchDirectory(const std::string& prefix,
                              const std::filesystem::path& parent = std::filesystem::temp_directory_path());

    /// \brief Removes the directory and everything in it, unless it is kept or has gone.
    ~ScratchDirectory();

    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const;

    /// \brief Leaves the directory in place when this goes.
    void Keep();

private:
    std::filesystem::path path;
    bool kept = false;
};

#endif
