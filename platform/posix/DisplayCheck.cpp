/*
 * Tests the display by opening an X connection, which is then held until Close or the destructor
 * lets it go.
 */
#include "platform/Platform.hpp"

#include <X11/Xlib.h>

#include <cstdlib>
#include <iostream>

DisplayCheck::DisplayCheck() : connection(XOpenDisplay(nullptr))
{
    if (connection != nullptr)
        return;
    const char* const name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0')
        std::cerr << "Tavorin cannot open its window: no X display could be opened, and the DISPLAY variable"
                     " is not set; set it to a running X server, for instance DISPLAY=:0"
                  << std::endl;
    else
        std::cerr << "Tavorin cannot open its window: no X display could be opened at DISPLAY=" << name
                  << "; check that the DISPLAY variable names a running X server that lets you in" << std::endl;
}

DisplayCheck::~DisplayCheck()
{
    Close();
}

bool DisplayCheck::Reached() const
{
    return connection != nullptr;
}

void DisplayCheck::Close()
{
    if (connection != nullptr)
        XCloseDisplay(static_cast<Display*>(connection));
    // Null marks the connection as closed, so the destructor's own Close after an earlier one does
    // not close the display twice; from here on Reached gives false too.
    connection = nullptr;
}
