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
    const bool namesHomepage = ReadFile(metainfo).find("<url type=\"homepage\">") != std::string::npos;
    bool homepageMissing = false;
    // Each issue is a line that starts with its level: "E: ", "W: ", "I: " or "P: ".
    for (const std::string& line : Lines(check.output))
    {
        if (line.size() < 2 || line[1] != ':')
            continue;
        if (namesHomepage || line.find(NoHomepageIssue) == std::string::npos)
            return ::testing::AssertionFailure() << metainfo << ":\n" << check.output;
        homepageMissing = true;
    }
    // That warning fails AppStream 1.0's validation; otherwise the validator must have run and passed.
    if (!homepageMissing && !Succeeded(check))
        return Succeeded(check);
    return ::testing::AssertionSuccess();
}
}
