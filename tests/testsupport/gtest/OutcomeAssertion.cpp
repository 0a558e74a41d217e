// GoogleTest's side of Outcome: kept out of tavorin_testsupport, so that a program without
// GoogleTest links the support library.

#include "testsupport/Outcome.hpp"

#include <gtest/gtest.h>

Outcome::operator ::testing::AssertionResult() const
{
    if (held)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << message;
}
