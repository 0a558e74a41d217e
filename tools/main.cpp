// The game's asset maker: paints every picture and synthesises every sound of the game from code.
// Usage: tavorin-assets [ASSET_ROOT [WINDOWS_ICON]]   (default ./ressources, and no Windows icon)
// Text is drawn through OpenGL, so an X display is needed (tools/make-assets starts a private one).

#include "Pictures.hpp"
#include "Sounds.hpp"
#include "assets/AssetPaths.hpp"

#include <filesystem>
#include <iostream>

int main(int argc, char* argv[])
{
    const std::filesystem::path root = argc > 1 ? argv[1] : AssetFolder;
    const std::filesystem::path windowsIcon = argc > 2 ? argv[2] : "";
    const bool pictures = MakePictures(root, windowsIcon);
    const bool sounds = MakeSounds(root);
    if (!pictures || !sounds)
        return 1;
    std::cout << "Assets written below " << root.string() << '\n';
    return 0;
}
