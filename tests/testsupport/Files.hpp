#ifndef TAVORIN_TESTS_TESTSUPPORT_FILES_HPP
#define TAVORIN_TESTS_TESTSUPPORT_FILES_HPP

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// \brief The whole file, as bytes; empty if it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// \brief The lines of text, without their line ends.
std::vector<std::string> Lines(const std::string& text);

/// \brief How many of the lines start with start.
std::size_t CountLinesStartingWith(const std::vector<std::string>& lines, const std::string& start);

/// \brief The value on the first line of text that starts with name: what follows the separator after it,
/// without the blanks and double quotes around it ("VmRSS:\t 1234 kB" gives "1234 kB"); none if no line does.
std::optional<std::string> LineValue(const std::string& text, const std::string& name, char separator);

#endif
