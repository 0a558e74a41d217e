/*
 * Pairs a check's verdict with its message; the constructor is private, so Pass and Fail keep a
 * held outcome's message empty.
 */
#include "testsupport/Outcome.hpp"

#include <utility>

Outcome Outcome::Pass()
{
    return Outcome(true, "");
}

Outcome Outcome::Fail(std::string message)
{
    return Outcome(false, std::move(message));
}

Outcome::operator bool() const
{
    return held;
}

const std::string& Outcome::Message() const
{
    return message;
}

Outcome::Outcome(bool checkHeld, std::string found) : held(checkHeld), message(std::move(found))
{
}
