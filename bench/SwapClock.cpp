// A frame clock for the bench, never part of the game: loaded into the game or the floor with
// LD_PRELOAD, it stands in front of glXSwapBuffers, the call with which SFML's Display hands a
// finished frame to the X server, and appends the moment each call returns to the file named by
// TAVORIN_SWAP_LOG, as 64-bit nanoseconds of the monotonic clock. The program itself prints
// nothing and behaves as it always does; each frame costs it one clock read and one write.

#include <GL/glx.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace
{
using SwapFunction = void (*)(Display*, GLXDrawable);

int LogDescriptor()
{
    static const int descriptor = [] {
        const char* const path = std::getenv("TAVORIN_SWAP_LOG");
        return path == nullptr ? -1 : open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }();
    return descriptor;
}
}

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable)
{
    static const auto librarySwap = reinterpret_cast<SwapFunction>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    librarySwap(display, drawable);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::int64_t nanoseconds = std::int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
    if (LogDescriptor() >= 0)
    {
        [[maybe_unused]] const ssize_t written = write(LogDescriptor(), &nanoseconds, sizeof nanoseconds);
    }
}
