#include "platform/Platform.hpp"

#include <cstdlib>

void SetEnvironmentEntry(const char* name, const char* value, bool overwrite)
{
    setenv(name, value, overwrite ? 1 : 0);
}

// The C library leaves its error stream unbuffered on these systems.
void UnbufferErrorStream()
{
}
