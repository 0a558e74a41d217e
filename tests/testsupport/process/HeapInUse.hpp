#ifndef TAVORIN_TESTS_TESTSUPPORT_PROCESS_HEAPINUSE_HPP
#define TAVORIN_TESTS_TESTSUPPORT_PROCESS_HEAPINUSE_HPP

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The bytes that a process's malloc has handed out and not taken back: what it holds on the heap, whatever
/// free space the heap keeps resident besides. The process is started with Environment(), which loads an agent
/// into it (one more thread and file descriptor for its whole run) that answers each Read.
///
///     HeapInUse heap(session.Directory());
///     session.Start(heap.Environment());
///     const std::optional<std::size_t> bytes = heap.Read(GameSession::Patience);
class HeapInUse
{
public:
    /// \brief Makes the agent's request pipe in directory; throws if it cannot.
    explicit HeapInUse(const std::filesystem::path& directory);

    /// \brief "NAME=value" entries that load the agent into a process started with them.
    std::vector<std::string> Environment() const;

    /// \brief Asks the agent and waits for its answer; none if it does not come within timeout.
    std::optional<std::size_t> Read(std::chrono::milliseconds timeout) const;

private:
    std::filesystem::path directory;
};

#endif
