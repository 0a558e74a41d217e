#include "app/ImageTable.hpp"

#include "framework/AssetFileCheck.hpp"

#include <iterator>

namespace
{
// The file of each loaded slot, by slot number.
const char* const SlotFiles[] = {
    "./ressources/images/icone.png",
    "./ressources/images/backgrounds/start.png",
    "./ressources/images/backgrounds/bg_sy_scores_bonus.bmp",
    "./ressources/images/boutons/Bois1Joueur.png",
    "./ressources/images/boutons/Bois2Joueur.png",
    "./ressources/images/boutons/BoisOnline.png",
    "./ressources/images/boutons/BoisOptions.png",
    "./ressources/images/Palettes/palette.png",
    "./ressources/images/balles/balle.png",
    "./ressources/images/boutons/BoisParamModif.png",
    "./ressources/images/boutons/BoisOptAntiCrenelage.png",
    "./ressources/images/boutons/BoisOptAntiCrenelageVal.png",
    "./ressources/images/boutons/BoisOptRetour.png",
    "./ressources/images/boutons/BoisOptControles.png",
    "./ressources/images/boutons/BoisOptMusique.png",
    "./ressources/images/boutons/BoisOptSon.png",
    "./ressources/images/boutons/BoisOptVolume.png",
};
}

void LoadImageTable(ImageTable& table)
{
    static_assert(std::size(SlotFiles) <= std::tuple_size<ImageTable>::value, "more files than slots");
    for (std::size_t slot = 0; slot < std::size(SlotFiles); ++slot)
    {
        // The game goes on without a picture that cannot be read: it is reported and the slot stays empty.
        if (MayLoadPicture(SlotFiles[slot]))
            table[slot].loadFromFile(SlotFiles[slot]);
        table[slot].setSmooth(true);
    }
}
