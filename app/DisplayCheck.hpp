#ifndef TAVORIN_APP_DISPLAYCHECK_HPP
#define TAVORIN_APP_DISPLAYCHECK_HPP

/// \brief Whether the X display that the window would open on can be reached; if not, one line on
/// the error stream says so and what to check.
///
/// The window library aborts the process, leaving a core, when it finds no display; this asks first.
bool CanOpenDisplay();

#endif
