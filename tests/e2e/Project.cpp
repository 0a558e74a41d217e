#include "Project.hpp"

#include "testsupport/Files.hpp"
#include "testsupport/process/ToolRun.hpp"

namespace Project
{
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
}
