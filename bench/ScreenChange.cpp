#include "bench/ScreenChange.hpp"

#include "app/ScreenLoop.hpp"
#include "match/MatchScreen.hpp"
#include "menus/MenuScreen.hpp"
#include "menus/OptionsScreen.hpp"
#include "testsupport/display/KeyEvents.hpp"

#include <SFML/Audio/SoundBuffer.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

namespace
{
// As long as a person looks at the menu before choosing: its music is streaming by then.
constexpr std::chrono::milliseconds MenuShown(300);
}

std::vector<double> TimeScreenChange(const ImageTable& pictures, int next, int repetitions)
{
    // SFML closes its audio device when its last sound object goes; this one keeps it open, so
    // that closing and opening the device is not counted as necessary work.
    const sf::SoundBuffer audioDeviceHold;
    std::vector<double> milliseconds;
    for (int repetition = 0; repetition < repetitions; ++repetition)
    {
        auto menu = std::make_unique<MenuScreen>(pictures.data());
        std::int8_t screenChoice = 0;
        while (menu->GetCursor() != next)
            menu->React(Press(sf::Keyboard::Key::Down), screenChoice);
        std::this_thread::sleep_for(MenuShown);

        const auto pressed = std::chrono::steady_clock::now();
        menu->React(Press(sf::Keyboard::Key::Enter), screenChoice);
        menu.reset();
        std::unique_ptr<OptionsScreen> options;
        std::unique_ptr<MatchScreen> match;
        if (ChooseScreen(screenChoice) == ScreenKind::Options)
            options = std::make_unique<OptionsScreen>(pictures.data());
        else
            match = std::make_unique<MatchScreen>(pictures.data(), std::uint8_t{0});
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - pressed).count());
    }
    return milliseconds;
}
