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

// What one input costs the game is what it holds at once: the bytes allocated while it runs and not
// yet freed. The process's resident memory does not tell it: it also holds what the inputs before
// freed, for as long as AddressSanitizer keeps freed memory back to catch a use after free, and how
// much that is depends on which inputs came before. So the targets count what each input holds
// themselves, and hold it to libFuzzer's limit on one allocation, -malloc_limit_mb.

/// \brief Takes the limit on what one input may hold from the fuzzer's -malloc_limit_mb among the
/// arguments and, if it is there, counts from now on the bytes that the process holds.
void LimitEachInputsMemory(int argc, char** argv);

/// While it lives, one input runs. An allocation that takes what the process holds beyond what it held
/// when the input began by more than the limit is reported, and aborts the run, which the fuzzer
/// keeps as a crash with the stack of that allocation.
class InputMemoryLimit
{
public:
    /// \brief Starts the input from what the process holds now.
    InputMemoryLimit();

    /// \brief Ends the input.
    ~InputMemoryLimit();

    InputMemoryLimit(const InputMemoryLimit&) = delete;
    InputMemoryLimit& operator=(const InputMemoryLimit&) = delete;
};

#endif
