#include "Pictures.hpp"

#include "Backgrounds.hpp"
#include "Lettering.hpp"
#include "Sheets.hpp"

#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Debian's DejaVu faces (fonts-dejavu-core): a serif for the title, a sans for the labels.
const char* const TitleFont = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
const char* const LabelFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

bool MakePictures(const std::filesystem::path& root)
{
    const Lettering title(TitleFont);
    const Lettering labels(LabelFont);
    if (!title.IsReady() || !labels.IsReady())
    {
        std::cerr << "The DejaVu typefaces are missing (Debian package fonts-dejavu-core)\n";
        return false;
    }
    // One size for all labels of a screen, so that the words line up in weight.
    const unsigned buttonSize = LabelSize(labels, {"1 Player", "2 Players", "Online", "Options"}, ButtonCell);
    const unsigned rowSize = LabelSize(labels, {"Controls", "Music", "Sound", "Anti-aliasing", "Back"}, RowCell);
    const std::vector<std::pair<const char*, Canvas>> pictures = {
        {"images/icone.png", MakeIcon()},
        {"images/backgrounds/start.png", MakeMenuBackground(title)},
        {"images/backgrounds/bg_sy_scores_bonus.bmp", MakeMatchBackground()},
        {"images/boutons/Bois1Joueur.png", MakeButtonSheet(labels, "1 Player", ButtonCell, buttonSize)},
        {"images/boutons/Bois2Joueur.png", MakeButtonSheet(labels, "2 Players", ButtonCell, buttonSize)},
        {"images/boutons/BoisOnline.png", MakeButtonSheet(labels, "Online", ButtonCell, buttonSize)},
        {"images/boutons/BoisOptions.png", MakeButtonSheet(labels, "Options", ButtonCell, buttonSize)},
        {"images/Palettes/palette.png", MakePaddle()},
        {"images/balles/balle.png", MakeBall()},
        {"images/boutons/BoisParamModif.png", MakeArrowsSheet()},
        {"images/boutons/BoisOptAntiCrenelage.png", MakeButtonSheet(labels, "Anti-aliasing", RowCell, rowSize)},
        {"images/boutons/BoisOptAntiCrenelageVal.png", MakeValueSheet(labels)},
        {"images/boutons/BoisOptRetour.png", MakeButtonSheet(labels, "Back", RowCell, rowSize)},
        {"images/boutons/BoisOptControles.png", MakeButtonSheet(labels, "Controls", RowCell, rowSize)},
        {"images/boutons/BoisOptMusique.png", MakeButtonSheet(labels, "Music", RowCell, rowSize)},
        {"images/boutons/BoisOptSon.png", MakeButtonSheet(labels, "Sound", RowCell, rowSize)},
        {"images/boutons/BoisOptVolume.png", MakeVolumeSheet()},
    };
    bool written = true;
    for (const auto& [file, canvas] : pictures)
    {
        const std::filesystem::path path = root / file;
        std::filesystem::create_directories(path.parent_path());
        if (!canvas.Save(path.string()))
        {
            std::cerr << "Could not write " << path.string() << '\n';
            written = false;
        }
    }
    return written;
}
