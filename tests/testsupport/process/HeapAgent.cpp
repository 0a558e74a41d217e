// Loaded into the game with LD_PRELOAD (HeapInUse gives the environment for it): for every byte written
// to the pipe "heap-request" in the directory that TAVORIN_HEAP_AGENT_DIR names, it writes to "heap-in-use"
// there a line "<answer number> <bytes>": the bytes that malloc has handed out and not yet taken back, in
// all its arenas and mapped blocks. It opens the pipe and starts its one thread before the game's main, so
// the game holds one more file descriptor and thread from its start to its end, and nothing else changes.
#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace
{
constexpr std::size_t PathLength = 4096;
char answerPath[PathLength];
char partialPath[PathLength];
int requests = -1;

void* Answer(void*)
{
    unsigned long answers = 0;
    char request = 0;
    while (read(requests, &request, 1) == 1)
    {
        const struct mallinfo2 info = mallinfo2();
        char line[64];
        const int length = std::snprintf(line, sizeof line, "%lu %zu\n", ++answers, info.uordblks + info.hblkhd);
        // The answer appears whole: written aside, then renamed over the last one.
        const int out = open(partialPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (out < 0)
            continue;
        const bool written = write(out, line, static_cast<std::size_t>(length)) == length;
        close(out);
        if (written)
            rename(partialPath, answerPath);
    }
    return nullptr;
}

__attribute__((constructor)) void StartAgent()
{
    const char* directory = std::getenv("TAVORIN_HEAP_AGENT_DIR");
    if (directory == nullptr)
        return;
    char requestPath[PathLength];
    std::snprintf(requestPath, sizeof requestPath, "%s/heap-request", directory);
    std::snprintf(answerPath, sizeof answerPath, "%s/heap-in-use", directory);
    std::snprintf(partialPath, sizeof partialPath, "%s/heap-in-use.partial", directory);
    // Read and write, so that the pipe never reads as ended while no request is being written.
    requests = open(requestPath, O_RDWR | O_CLOEXEC);
    if (requests < 0)
        return;
    pthread_t thread;
    if (pthread_create(&thread, nullptr, Answer, nullptr) == 0)
        pthread_detach(thread);
}
}
