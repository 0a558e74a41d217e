#include "platform/Platform.hpp"

// A Windows session always has its desktop, and the window library needs no connection held for it.
DisplayCheck::DisplayCheck() : connection(nullptr)
{
}

DisplayCheck::~DisplayCheck() = default;

bool DisplayCheck::Reached() const
{
    return true;
}

void DisplayCheck::Close()
{
}
