#ifndef TAVORIN_TESTS_TESTSUPPORT_PROCESS_CHILDPROCESS_HPP
#define TAVORIN_TESTS_TESTSUPPORT_PROCESS_CHILDPROCESS_HPP

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

/// A program started by a test or the bench: the game, its X server or a tool. Its standard output and error go to
/// files; it is ended when this object goes (also when the test program itself dies).
class ChildProcess
{
public:
    /// What starting a child takes.
    struct Launch
    {
        std::vector<std::string> command;        ///< the program (found on PATH) and its arguments
        std::filesystem::path workingDirectory;  ///< where it runs
        std::vector<std::string> environment;    ///< "NAME=value" entries that replace or add to the test's own,
                                                 ///< a later one replacing an earlier one of the same name
        std::filesystem::path outputFile;        ///< receives its standard output
        std::filesystem::path errorFile;         ///< receives its standard error; may be the output file
        int passedDescriptor = -1;               ///< if not -1, handed to the child as descriptor 3
    };

    /// \brief Starts the program; throws if it cannot be started.
    explicit ChildProcess(const Launch& launch);

    /// \brief Ends the program if it still runs: asks it to terminate, then kills it.
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// \brief The program's process id, valid until it has ended and been waited for.
    pid_t Id() const;

    /// \brief Whether the program still runs.
    bool IsRunning();

    /// \brief Waits for the program to end; "exit status N", "killed by signal N (name)" or "still running".
    std::string WaitForExit(std::chrono::milliseconds timeout);

    /// \brief Everything the program has written on its standard output so far.
    std::string Output() const;

    /// \brief Everything the program has written on its standard error so far.
    std::string ErrorOutput() const;

private:
    /// \brief Collects the exit status if the program has ended.
    void Reap();

    pid_t id = -1;
    bool ended = false;
    int waitStatus = 0;
    std::filesystem::path outputFile;
    std::filesystem::path errorFile;
};

#endif
