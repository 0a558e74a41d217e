#include "platform/Platform.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <unistd.h>

// A child check answers yes or no by the status its child exits with. A child that ends in any other
// way has given no answer, which must not be taken for either.

namespace
{
bool Yes()
{
    return true;
}

bool No()
{
    return false;
}

bool DiesByASignal()
{
    raise(SIGKILL);
    return true;
}

[[noreturn]] bool ExitsWithAnotherStatus()
{
    _exit(3);
}
}

TEST(ChildCheck, AnswersYesOrNoAndNothingForAChildThatEndsOtherwise)
{
    struct Case
    {
        const char* name;
        bool (*check)();
        std::optional<bool> answer;
        bool childSignalsIgnored;  // as a launcher may leave them
    };
    const Case cases[] = {
        {"yes", Yes, true, false},
        {"no", No, false, false},
        {"killed by a signal", DiesByASignal, std::nullopt, false},
        {"exit status 3", ExitsWithAnotherStatus, std::nullopt, false},
        {"no, in a process that ignores SIGCHLD", No, false, true},
    };
    for (const Case& asked : cases)
    {
        const auto disposition = signal(SIGCHLD, asked.childSignalsIgnored ? SIG_IGN : SIG_DFL);
        ChildCheck child(asked.check);
        EXPECT_EQ(child.Answer(), asked.answer) << asked.name;
        signal(SIGCHLD, disposition);
    }
}
