#include "app/ImageTable.hpp"

#include "assets/AssetPaths.hpp"
#include "assets/PictureFileCheck.hpp"

#include <iterator>
#include <string>

void LoadImageTable(ImageTable& table)
{
    static_assert(std::size(SlotFiles) <= std::tuple_size<ImageTable>::value, "more files than slots");
    for (std::size_t slot = 0; slot < std::size(SlotFiles); ++slot)
    {
        const std::string path = AssetPath(SlotFiles[slot]);
        // The game goes on without a picture that cannot be read: it is reported and the slot stays empty.
        static_cast<void>(LoadPicture(table[slot], path));
        table[slot].setSmooth(true);
    }
}
