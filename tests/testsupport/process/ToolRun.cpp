#include "testsupport/process/ToolRun.hpp"

#include "testsupport/process/ChildProcess.hpp"

#include <fstream>
#include <iterator>
#include <sstream>

ToolRun RunTool(const std::filesystem::path& directory, const std::vector<std::string>& command,
                const std::string& logName, const std::vector<std::string>& environment)
{
    ChildProcess tool(ChildProcess::Launch{command, directory, environment, directory / (logName + ".out"),
                                           directory / (logName + ".err")});
    ToolRun run;
    for (const std::string& word : command)
        run.command += word + " ";
    run.status = tool.WaitForExit(ToolTimeout);
    run.output = tool.Output();
    run.errors = tool.ErrorOutput();
    return run;
}

::testing::AssertionResult Succeeded(const ToolRun& run)
{
    if (run.status == "exit status 0")
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << run.command << "ended with " << run.status << ":\n"
                                         << run.output << run.errors;
}

::testing::AssertionResult AppStreamValidates(const std::filesystem::path& directory,
                                              const std::filesystem::path& metainfo)
{
    const ToolRun check =
        RunTool(directory, {"appstreamcli", "validate", "--pedantic", "--no-net", metainfo.string()}, "appstreamcli");
    if (!Succeeded(check))
        return Succeeded(check);
    // Each issue is a line that starts with its level: "E: ", "W: ", "I: " or "P: ".
    for (const std::string& line : Lines(check.output))
        if (line.size() > 1 && line[1] == ':')
            return ::testing::AssertionFailure() << metainfo << ":\n" << check.output;
    return ::testing::AssertionSuccess();
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lines(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}
