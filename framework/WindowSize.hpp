#ifndef TAVORIN_FRAMEWORK_WINDOWSIZE_HPP
#define TAVORIN_FRAMEWORK_WINDOWSIZE_HPP

/// Every screen draws in these pixels and the backgrounds cover them exactly: no screen clears the
/// window before drawing.
constexpr unsigned WindowWidth = 640;
constexpr unsigned WindowHeight = 480;

#endif
