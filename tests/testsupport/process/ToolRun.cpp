/*
 * Starts a command as a child process, waits up to ToolTimeout and only then collects its output,
 * so that what the tool writes until it exits is included; Succeeded turns the result into a
 * test's verdict.
 */
#include "testsupport/process/ToolRun.hpp"

#include "testsupport/process/ChildProcess.hpp"

ToolRun RunTool(const std::filesystem::path& directory, const std::vector<std::string>& command,
                const std::string& logName, const std::vector<std::string>& environment)
{
    ChildProcess tool(ChildProcess::Launch{command, directory, environment, directory / (logName + ".out"),
                                           directory / (logName + ".err")});
    ToolRun run;
    // Leaves a space after the last word too, which Succeeded relies on to append "ended with".
    for (const std::string& word : command)
        run.command += word + " ";
    run.status = tool.WaitForExit(ToolTimeout);
    run.output = tool.Output();
    run.errors = tool.ErrorOutput();
    return run;
}

Outcome Succeeded(const ToolRun& run)
{
    if (run.status == "exit status 0")
        return Outcome::Pass();
    return Outcome::Fail(run.command + "ended with " + run.status + ":\n" + run.output + run.errors);
}
