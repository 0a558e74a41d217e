// The game's asset maker: paints every picture and synthesises every sound of the game from code.
// Usage: tavorin-assets [ASSET_ROOT]   (default ./ressources)
// Text is drawn through OpenGL, so an X display is needed (tools/make-assets starts a private one).

#include "Pictures.hpp"
#include "Sounds.hpp"
#include "assets/AssetPaths.hpp"

#include <filesystem>
#include <iostream>

int main(int argc, char* argv[])
{
    const std::filesystem::path root = argc > 1 ? argv[1] : AssetFolder;
    const bool pictures = MakePictures(root);
    const bool sounds = MakeSounds(root);
    if (!pictures || !sounds)
        return 1;
    std::cout << "Assets written below " << root.string() << '\n';
    return 0;
}
