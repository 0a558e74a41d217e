// A frame clock for the bench, never part of the game: loaded into the game or the floor with
// LD_PRELOAD, it stands in front of glXSwapBuffers, the call with which SFML's Display hands a
// finished frame to the X server, and appends the moment each call returns to the file named by
// TAVORIN_SWAP_LOG, as 64-bit nanoseconds of the monotonic clock. The program itself prints
// nothing and behaves as it always does; each frame costs it one clock read and one write.
//
// SFML 2.5 links the OpenGL library and calls glXSwapBuffers by name, which the preload takes.
// SFML 2.6 opens the library itself and looks its functions up, with dlsym or through
// glXGetProcAddress(ARB) found with dlsym: so dlsym stands in front too, and hands out this clock
// where the program asks for either.

#include <GL/glx.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace
{
using SwapFunction = void (*)(Display*, GLXDrawable);
using ProcAddressFunction = void (*(*)(const GLubyte*))();
using SymbolFunction = void* (*)(void*, const char*);

// What the program would have got without the clock; the swap found by name where it asks for none.
SwapFunction librarySwap = nullptr;
ProcAddressFunction libraryProcAddress = nullptr;

int LogDescriptor()
{
    static const int descriptor = [] {
        const char* const path = std::getenv("TAVORIN_SWAP_LOG");
        return path == nullptr ? -1 : open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }();
    return descriptor;
}

// The C library's own dlsym, asked for by its symbol versions (glibc 2.34 and later, then x86-64's first).
SymbolFunction LibraryDlsym()
{
    static const SymbolFunction found = [] {
        for (const char* version : {"GLIBC_2.34", "GLIBC_2.2.5"})
            if (void* const function = dlvsym(RTLD_NEXT, "dlsym", version))
                return reinterpret_cast<SymbolFunction>(function);
        std::abort();
    }();
    return found;
}
}

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable)
{
    if (librarySwap == nullptr)
        librarySwap = reinterpret_cast<SwapFunction>(LibraryDlsym()(RTLD_NEXT, "glXSwapBuffers"));
    librarySwap(display, drawable);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::int64_t nanoseconds = std::int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
    if (LogDescriptor() >= 0)
    {
        [[maybe_unused]] const ssize_t written = write(LogDescriptor(), &nanoseconds, sizeof nanoseconds);
    }
}

namespace
{
void* Clocked(const char* name, void* found);

void (*ClockedProcAddress(const GLubyte* name))()
{
    return reinterpret_cast<void (*)()>(
        Clocked(reinterpret_cast<const char*>(name), reinterpret_cast<void*>(libraryProcAddress(name))));
}

// Where the program asks for the swap, or for a function that finds it, it gets the clock's own.
void* Clocked(const char* name, void* found)
{
    if (found == nullptr)
        return found;
    if (std::strcmp(name, "glXSwapBuffers") == 0)
    {
        librarySwap = reinterpret_cast<SwapFunction>(found);
        return reinterpret_cast<void*>(&glXSwapBuffers);
    }
    if (std::strcmp(name, "glXGetProcAddressARB") == 0 || std::strcmp(name, "glXGetProcAddress") == 0)
    {
        libraryProcAddress = reinterpret_cast<ProcAddressFunction>(found);
        return reinterpret_cast<void*>(&ClockedProcAddress);
    }
    return found;
}
}

extern "C" void* dlsym(void* handle, const char* name)
{
    return Clocked(name, LibraryDlsym()(handle, name));
}
