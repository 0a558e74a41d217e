/*
 * Turns each fuzzer input into a file by overwriting one path, so an input must be finished with
 * before the next.
 */
#include "fuzz/FuzzInput.hpp"

#include "testsupport/ScratchDirectory.hpp"
#include "testsupport/fixture/DamagedFiles.hpp"

std::string AsScratchFile(const std::uint8_t* data, std::size_t size)
{
    static const ScratchDirectory scratch("tavorin-fuzz-");
    const std::string path = (scratch.Path() / "input").string();
    DamagedFiles::Write(path, std::string(reinterpret_cast<const char*>(data), size));
    return path;
}
