#ifndef TAVORIN_TESTS_TESTSUPPORT_PROCESS_PROCESSRESOURCES_HPP
#define TAVORIN_TESTS_TESTSUPPORT_PROCESS_PROCESSRESOURCES_HPP

#include <cstddef>
#include <sys/types.h>

/// What a running process holds at one moment, as Linux reports it under /proc/<pid>.
struct ProcessResources
{
    std::size_t residentKilobytes = 0;  ///< resident memory (VmRSS)
    std::size_t threads = 0;            ///< entries of task/
    std::size_t fileDescriptors = 0;    ///< entries of fd/

    /// \brief Reads what the process holds now; throws if it has gone.
    static ProcessResources Of(pid_t process);
};

#endif
