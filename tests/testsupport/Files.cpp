/*
 * Reads files whole and picks text apart by line; LineValue builds on Lines, and an unreadable
 * file or missing name gives an empty result, not an exception.
 */
#include "testsupport/Files.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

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

std::size_t CountLinesStartingWith(const std::vector<std::string>& lines, const std::string& start)
{
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; }));
}

std::optional<std::string> LineValue(const std::string& text, const std::string& name, char separator)
{
    const char* const around = " \t\"";
    for (const std::string& line : Lines(text))
    {
        // Starting past the name skips separators inside it: for name "a:b" and separator ':', the
        // line "a:b: 1" splits at 3, not 1.
        const std::size_t at = line.find(separator, name.size());
        if (line.rfind(name, 0) != 0 || at == std::string::npos)
            continue;
        std::string value = line.substr(at + 1);
        value.erase(0, value.find_first_not_of(around));
        // If the value was all blanks, it is empty by now, and npos + 1 wraps to 0, so this erase
        // stays valid.
        value.erase(value.find_last_not_of(around) + 1);
        return value;
    }
    return std::nullopt;
}
