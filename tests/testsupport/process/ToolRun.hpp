#ifndef TAVORIN_TESTS_TESTSUPPORT_PROCESS_TOOLRUN_HPP
#define TAVORIN_TESTS_TESTSUPPORT_PROCESS_TOOLRUN_HPP

#include "testsupport/Outcome.hpp"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

/// A command-line tool run to its end by a test: an installer, a packager, a validator.
struct ToolRun
{
    std::string command;  ///< the command line, for messages
    std::string status;   ///< as ChildProcess::WaitForExit reports it
    std::string output;   ///< its standard output
    std::string errors;   ///< its standard error
};

/// Installing, packing, building and the package manager's triggers take seconds to minutes; this
/// allows for a loaded machine.
constexpr std::chrono::milliseconds ToolTimeout(600000);

/// \brief Runs command in directory to its end; its output is also kept in directory as logName.out and .err.
ToolRun RunTool(const std::filesystem::path& directory, const std::vector<std::string>& command,
                const std::string& logName, const std::vector<std::string>& environment = {});

/// \brief Holds if the tool ended with status 0; otherwise says how, with everything it wrote.
Outcome Succeeded(const ToolRun& run);

#endif
