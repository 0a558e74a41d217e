#ifndef TAVORIN_TESTS_TESTSUPPORT_PROCESS_FILEOPENCOUNTER_HPP
#define TAVORIN_TESTS_TESTSUPPORT_PROCESS_FILEOPENCOUNTER_HPP

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

/// Counts how often each file in one directory is opened, by any process, from the counter's
/// making on: it shows which files the game reads, and how often, without touching the game.
/// Openings that overlap (a file opened again while still open) may count as one.
class FileOpenCounter
{
public:
    /// \brief Starts watching the files in directory; throws if it cannot.
    explicit FileOpenCounter(const std::filesystem::path& directory);

    /// \brief Stops watching.
    ~FileOpenCounter();

    FileOpenCounter(const FileOpenCounter&) = delete;
    FileOpenCounter& operator=(const FileOpenCounter&) = delete;

    /// \brief How many times the file called name in the directory has been opened so far; throws if
    /// some openings were lost.
    std::size_t Openings(const std::string& name) const;

private:
    /// \brief Counts the openings reported since the last call.
    void Collect() const;

    std::filesystem::path watched;
    int watchDescriptor = -1;
    mutable std::map<std::string, std::size_t> openings;
};

#endif
