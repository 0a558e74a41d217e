#include "testsupport/process/FileOpenCounter.hpp"

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <sys/inotify.h>
#include <unistd.h>

namespace
{
// Room for many reports at once; a report holds at most one file name.
constexpr std::size_t ReportBytes = 64 * (sizeof(inotify_event) + NAME_MAX + 1);
}

FileOpenCounter::FileOpenCounter(const std::filesystem::path& directory) : watched(directory)
{
    watchDescriptor = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The kernel merges a report into an identical one before it that is still unread, so the closings
    // are reported too: they keep apart the openings of a file that is opened, closed and opened again.
    if (watchDescriptor < 0 || inotify_add_watch(watchDescriptor, directory.c_str(), IN_OPEN | IN_CLOSE) < 0)
    {
        const std::string reason = std::strerror(errno);
        if (watchDescriptor >= 0)
            close(watchDescriptor);
        throw std::runtime_error("cannot watch the files in " + directory.string() + ": " + reason);
    }
}

FileOpenCounter::~FileOpenCounter()
{
    close(watchDescriptor);
}

std::size_t FileOpenCounter::Openings(const std::string& name) const
{
    Collect();
    const auto found = openings.find(name);
    return found == openings.end() ? 0 : found->second;
}

void FileOpenCounter::Collect() const
{
    std::array<char, ReportBytes> reports;
    for (;;)
    {
        const ssize_t count = read(watchDescriptor, reports.data(), reports.size());
        if (count <= 0)
            return;
        for (std::size_t at = 0; at < static_cast<std::size_t>(count);)
        {
            inotify_event event;
            std::memcpy(&event, reports.data() + at, sizeof event);
            if ((event.mask & IN_Q_OVERFLOW) != 0)
                throw std::runtime_error("openings of the files in " + watched.string() + " were lost");
            // An opening of the directory itself comes without a name.
            if ((event.mask & IN_OPEN) != 0 && event.len > 0)
                ++openings[std::string(reports.data() + at + sizeof event)];
            at += sizeof event + event.len;
        }
    }
}
