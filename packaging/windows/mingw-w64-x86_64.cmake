# Cross-builds for 64-bit Windows on Debian with MinGW-w64 (packages g++-mingw-w64-x86-64-posix
# and gcc-mingw-w64-x86-64-posix). Used by scripts/deps windows for the libraries and, with the
# prefix that script prints in CMAKE_PREFIX_PATH, by the game's own Windows build.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triplet x86_64-w64-mingw32)
# The posix variant: its libstdc++ has std::thread and std::mutex, which OpenAL Soft and SFML use;
# the win32 variant of GCC 12 has neither.
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)

# Headers and libraries come from the MinGW-w64 runtime and from the prefixes named in
# CMAKE_PREFIX_PATH, never from the build machine's /usr, which holds Linux builds of the same
# libraries (OpenAL, FreeType...). A prefix that is a search root is searched as it is rather than
# under the runtime's directory.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${triplet} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
