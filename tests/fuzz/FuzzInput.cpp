#include "fuzz/FuzzInput.hpp"

#include "testsupport/ScratchDirectory.hpp"
#include "testsupport/fixture/DamagedFiles.hpp"

#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace
{
constexpr std::string_view LimitFlag = "-malloc_limit_mb=";
constexpr long long BytesInMiB = 1024 * 1024;

long long limitMiB = 0;
// The bytes allocated and not yet freed since the count began, below zero once more has been freed
// of what was allocated before it: only differences tell. The library's own threads allocate too.
std::atomic<long long> heldBytes{0};
std::atomic<long long> heldAtInputStart{0};
std::atomic<bool> inputRuns{false};
std::atomic<bool> reported{false};

void ReportAndAbort(long long inputBytes)
{
    // What the report itself allocates comes back here.
    if (reported.exchange(true))
        return;
    std::fprintf(stderr,
                 "ERROR: the input holds %lld bytes at once, more than the %lld MiB that one input may "
                 "(%.*s); the allocation that took it there is in the stack below\n",
                 inputBytes, limitMiB, static_cast<int>(LimitFlag.size() - 1), LimitFlag.data());
    std::fprintf(stderr, "SUMMARY: the input holds more than %lld MiB at once\n", limitMiB);
    std::abort();
}

void CountAllocation(const volatile void* /*pointer*/, std::size_t size)
{
    const long long held = heldBytes.fetch_add(static_cast<long long>(size)) + static_cast<long long>(size);
    const long long inputBytes = held - heldAtInputStart.load();
    if (inputRuns.load() && inputBytes > limitMiB * BytesInMiB)
        ReportAndAbort(inputBytes);
}

void CountRelease(const volatile void* pointer)
{
    // What is not a live allocation (freed twice, or never allocated) is AddressSanitizer's to report.
    if (__sanitizer_get_ownership(pointer))
        heldBytes.fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(pointer)));
}
}

std::string AsScratchFile(const std::uint8_t* data, std::size_t size)
{
    static const ScratchDirectory scratch("tavorin-fuzz-");
    const std::string path = (scratch.Path() / "input").string();
    DamagedFiles::Write(path, std::string(reinterpret_cast<const char*>(data), size));
    return path;
}

void LimitEachInputsMemory(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).substr(0, LimitFlag.size()) == LimitFlag)
            limitMiB = std::atoll(argv[i] + LimitFlag.size());
    // Before the library starts threads of its own, as the hooks must be.
    if (limitMiB > 0)
        __sanitizer_install_malloc_and_free_hooks(CountAllocation, CountRelease);
}

InputMemoryLimit::InputMemoryLimit()
{
    heldAtInputStart = heldBytes.load();
    inputRuns = true;
}

InputMemoryLimit::~InputMemoryLimit()
{
    inputRuns = false;
}
