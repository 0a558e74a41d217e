/*
 * Asks the agent preloaded into the game for its heap use: Read writes one byte to a named pipe,
 * then polls the answer file until its number rises. The object must be made before the game
 * starts, because the agent opens the pipe at its own start and gives up if there is none. The
 * game must also be launched with the entries from Environment.
 */
#include "testsupport/process/HeapInUse.hpp"

#include "testsupport/Poll.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace
{
const char* const RequestPipe = "heap-request";
const char* const Answer = "heap-in-use";

struct AgentAnswer
{
    unsigned long number = 0;
    std::size_t bytes = 0;
};

// The agent's last answer; number 0 before its first.
AgentAnswer LastAnswer(const std::filesystem::path& directory)
{
    AgentAnswer answer;
    std::ifstream file(directory / Answer);
    if (!(file >> answer.number >> answer.bytes))
        return {};
    return answer;
}
}

HeapInUse::HeapInUse(const std::filesystem::path& agentDirectory) : directory(agentDirectory)
{
    if (mkfifo((directory / RequestPipe).c_str(), 0600) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot make the heap agent's pipe");
}

std::vector<std::string> HeapInUse::Environment() const
{
    return {"LD_PRELOAD=" TAVORIN_HEAP_AGENT, "TAVORIN_HEAP_AGENT_DIR=" + directory.string()};
}

std::optional<std::size_t> HeapInUse::Read(std::chrono::milliseconds timeout) const
{
    // Taken before the request, so that an old answer is not mistaken for the new one: after
    // answer 4, only 5 or later counts.
    const unsigned long before = LastAnswer(directory).number;
    // Without the agent there is no reader, and the pipe does not open.
    const int pipe = open((directory / RequestPipe).c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (pipe < 0)
        return std::nullopt;
    const char request = '?';
    const bool asked = write(pipe, &request, 1) == 1;
    close(pipe);
    AgentAnswer answer;
    if (!asked || !PollUntil(timeout, [&] {
            answer = LastAnswer(directory);
            return answer.number > before;
        }))
        return std::nullopt;
    return answer.bytes;
}
