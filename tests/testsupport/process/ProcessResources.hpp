#ifndef TAVORIN_TESTS_TESTSUPPORT_PROCESS_PROCESSRESOURCES_HPP
#define TAVORIN_TESTS_TESTSUPPORT_PROCESS_PROCESSRESOURCES_HPP

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <sys/types.h>

/// What a running process holds and has used, as Linux reports it under /proc/<pid>.
struct ProcessResources
{
    std::size_t residentKilobytes = 0;           ///< resident memory now (VmRSS)
    std::size_t peakResidentKilobytes = 0;       ///< the most resident memory so far (VmHWM)
    std::size_t threads = 0;                     ///< entries of task/
    std::size_t fileDescriptors = 0;             ///< entries of fd/
    std::chrono::milliseconds processorTime{0};  ///< in user and system mode, all threads, also those that have ended

    /// \brief Reads what the process holds now; throws if it has gone.
    static ProcessResources Of(pid_t process);
};

/// \brief The processor time in user and system mode that a stat file of /proc reports: a process's, all its
/// threads (/proc/PID/stat), or one thread's (/proc/PID/task/TID/stat); none if the process or thread has gone.
std::optional<std::chrono::milliseconds> ProcessorTime(const std::filesystem::path& statFile);

/// \brief The processor time in user and system mode of process and of every process below it now (its children,
/// theirs, ...): a program's whole cost when it runs its work in a child, as a wrapper such as Wine's launcher does.
std::chrono::milliseconds TreeProcessorTime(pid_t process);

#endif
