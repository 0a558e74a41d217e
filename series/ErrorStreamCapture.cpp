/*
 * Points sf::err() at a string buffer until destruction.
 */
#include "series/ErrorStreamCapture.hpp"

#include <SFML/System/Err.hpp>

// Needs text declared, so built, before previous.
ErrorStreamCapture::ErrorStreamCapture() : previous(sf::err().rdbuf(text.rdbuf()))
{
}

ErrorStreamCapture::~ErrorStreamCapture()
{
    sf::err().rdbuf(previous);
}

std::string ErrorStreamCapture::Text() const
{
    return text.str();
}
