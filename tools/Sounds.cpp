#include "Sounds.hpp"

#include "Effects.hpp"
#include "Music.hpp"
#include "assets/AssetPaths.hpp"

#include <functional>
#include <iostream>
#include <utility>
#include <vector>

bool MakeSounds(const std::filesystem::path& root)
{
    // Each sound is made just before it is written, so that only one long piece is held at a time.
    const std::vector<std::pair<const char*, std::function<Mix()>>> sounds = {
        {ClickSoundFile, MakeClick},
        {BeginSoundFile, MakeBeginCue},
        {MenuMusicFile, MakeMenuMusic},
        {BattleMusicFile, MakeBattleMusic},
    };
    bool written = true;
    for (const auto& [file, make] : sounds)
    {
        const std::filesystem::path path = root / file;
        std::filesystem::create_directories(path.parent_path());
        if (!make().Write(path.string()))
        {
            std::cerr << "Could not write " << path.string() << '\n';
            written = false;
        }
    }
    return written;
}
