#include "assets/PictureFileCheck.hpp"
#include "fuzz/FuzzInput.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Err.hpp>

#include <cstddef>
#include <cstdint>

// A picture file goes through the game's check, then, if the check lets it through, through the
// library's picture decoder, as the game's LoadPicture does. The game then uploads the decoded
// pixels into a texture, which needs an OpenGL context and so a display; the upload reads no byte
// of the file, so the decoder is where a damaged file does its harm, and it runs without a display.

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    LimitEachInputsMemory(*argc, *argv);
    // The library's complaints about each broken file would drown the fuzzer's own report.
    sf::err().rdbuf(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const InputMemoryLimit memory;
    const std::string path = AsScratchFile(data, size);
    if (!FindPictureFileFault(path))
    {
        sf::Image image;
        static_cast<void>(image.loadFromFile(path));
    }
    return 0;
}
