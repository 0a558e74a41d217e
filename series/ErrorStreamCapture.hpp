#ifndef TAVORIN_SERIES_ERRORSTREAMCAPTURE_HPP
#define TAVORIN_SERIES_ERRORSTREAMCAPTURE_HPP

#include <sstream>
#include <string>

/// Holds back what the media library writes on its error stream while this lives, and gives the
/// stream back on every way out of the scope, so that the caller decides what of it is shown.
class ErrorStreamCapture
{
public:
    /// \brief Starts holding back the error stream.
    ErrorStreamCapture();

    /// \brief Gives the error stream back as it was.
    ~ErrorStreamCapture();

    ErrorStreamCapture(const ErrorStreamCapture&) = delete;
    ErrorStreamCapture& operator=(const ErrorStreamCapture&) = delete;

    /// \brief Everything written on the error stream so far.
    std::string Text() const;

private:
    std::ostringstream text;
    std::streambuf* previous;
};

#endif
