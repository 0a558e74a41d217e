# Builds for 64-bit Linux with the build machine's own GCC (Debian 12's, so glibc 2.36 and later),
# for the download that runs on any distribution. Used by scripts/deps for the libraries, linked
# into the game statically but OpenAL Soft, and, with the prefix that script prints in
# CMAKE_PREFIX_PATH, by the game's own build of the download (scripts/linux-build).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)

# Debian's GCC makes position-independent programs: the static libraries linked into one must be
# position-independent code too.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

