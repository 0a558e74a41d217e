#ifndef TAVORIN_TESTS_FUZZ_FUZZINPUT_HPP
#define TAVORIN_TESTS_FUZZ_FUZZINPUT_HPP

#include <cstddef>
#include <cstdint>
#include <string>

// The fuzzer hands over bytes, but the game's checks and the library's loaders read files by path,
// as the game does: each input becomes the whole of one scratch file of this process's own.

/// \brief Writes the bytes as the whole of this process's scratch file, in the temporary folder, and
/// gives its path; the file goes when the process ends normally.
std::string AsScratchFile(const std::uint8_t* data, std::size_t size);

#endif
