// Loaded into the game with LD_PRELOAD by the test of a child check that gives no answer: a process
// that ends with _exit, as the child of the game's check does to give its answer, is killed by a
// signal instead. Before it dies it makes the file that TAVORIN_ANSWERLESS_MARK names, which tells the
// test that a child was killed. The game itself ends with exit, whose own end the agent leaves alone.
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

extern "C" void _exit(int)
{
    if (const char* mark = std::getenv("TAVORIN_ANSWERLESS_MARK"))
        close(open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    for (;;)
        raise(SIGKILL);
}
