#include "app/AudioOutput.hpp"
#include "app/GameWindow.hpp"
#include "app/ImageTable.hpp"
#include "app/ScreenLoop.hpp"
#include "platform/Platform.hpp"

#include <SFML/Graphics/RenderWindow.hpp>

#include <cstdint>
#include <cstdlib>
#include <optional>

int main(int argc, char* argv[])
{
    UnbufferErrorStream();
    // Where there is no fork, the audio output's check is this program started again.
    if (const std::optional<int> status = AudioOutputCheck::RunAsChild(argc, argv))
        return *status;
    // Without a window there is no game: a failure to start, not an end.
    DisplayCheck display;
    if (!display.Reached())
        return EXIT_FAILURE;
    // The audio output is tried in a child process while the pictures load and the window opens.
    AudioOutputCheck audioOutput;

    // What lasts as long as the process is made here, in start-up's order (the pictures before the
    // window), and only lent to the screen loop: the loop never returns, and the game ends by exit
    // from inside a screen, so none of it is torn down.
    ImageTable imageTable;
    LoadImageTable(imageTable);
    sf::RenderWindow window;
    OpenGameWindow(window);
    display.Close();
    std::int8_t screenChoice = 0;
    WindowEvent event{};
    audioOutput.Apply();
    RunScreenLoop(window, imageTable, screenChoice, event);
}
