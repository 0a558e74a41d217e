/*
 * Paints the whole set of pictures in memory, then writes each one to the file its slot names
 * below the root. Both typefaces are checked before anything is painted, so a missing one leaves
 * the disk untouched. The Windows icon comes last, because it is given the path of the PNG written
 * for the icon slot.
 */
#include "Pictures.hpp"

#include "Backgrounds.hpp"
#include "Lettering.hpp"
#include "Sheets.hpp"
#include "WindowsIcon.hpp"
#include "assets/AssetPaths.hpp"

#include <algorithm>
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

bool MakePictures(const std::filesystem::path& root, const std::filesystem::path& windowsIcon)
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
    // The row labels get a size of their own because their cell is narrower. A label added to the
    // rows below belongs in this list too, or the shared size won't take its width into account.
    const unsigned rowSize = LabelSize(labels, {"Controls", "Music", "Sound", "Anti-aliasing", "Back"}, RowCell);
    // Each canvas is paired with its slot, and the slot alone picks the file, so the order of
    // entries affects only the order of writing.
    const std::vector<std::pair<ImageSlot, Canvas>> pictures = {
        {IconSlot, MakeIcon()},
        {MenuBackgroundSlot, MakeMenuBackground(title)},
        {MatchBackgroundSlot, MakeMatchBackground()},
        {OnePlayerButtonSlot, MakeButtonSheet(labels, "1 Player", ButtonCell, buttonSize)},
        {TwoPlayerButtonSlot, MakeButtonSheet(labels, "2 Players", ButtonCell, buttonSize)},
        {OnlineButtonSlot, MakeButtonSheet(labels, "Online", ButtonCell, buttonSize)},
        {OptionsButtonSlot, MakeButtonSheet(labels, "Options", ButtonCell, buttonSize)},
        {PaddleSlot, MakePaddle()},
        {BallSlot, MakeBall()},
        {SettingArrowsSlot, MakeArrowsSheet()},
        {AntialiasingLabelSlot, MakeButtonSheet(labels, "Anti-aliasing", RowCell, rowSize)},
        {AntialiasingValueSlot, MakeValueSheet(labels)},
        {BackButtonSlot, MakeButtonSheet(labels, "Back", RowCell, rowSize)},
        {ControlsLabelSlot, MakeButtonSheet(labels, "Controls", RowCell, rowSize)},
        {MusicLabelSlot, MakeButtonSheet(labels, "Music", RowCell, rowSize)},
        {SoundLabelSlot, MakeButtonSheet(labels, "Sound", RowCell, rowSize)},
        {VolumeBarSlot, MakeVolumeSheet()},
    };
    bool written = true;
    for (const auto& [slot, canvas] : pictures)
    {
        const std::filesystem::path path = root / SlotFiles[slot];
        // Creates missing parent folders and accepts existing ones; a failure here throws instead
        // of returning false.
        std::filesystem::create_directories(path.parent_path());
        if (!canvas.Save(path.string()))
        {
            std::cerr << "Could not write " << path.string() << '\n';
            // The loop carries on after a failed save, so one run reports every picture that could
            // not be written.
            written = false;
        }
    }
    // The icon's PNG file is the Windows icon's largest entry as it is.
    if (written && !windowsIcon.empty())
    {
        // The search always succeeds, since the list above holds an entry for IconSlot; removing
        // that entry would make the dereference below invalid.
        const auto icon = std::find_if(pictures.begin(), pictures.end(),
                                       [](const auto& picture) { return picture.first == IconSlot; });
        written = SaveWindowsIcon(icon->second, root / SlotFiles[IconSlot], windowsIcon);
    }
    return written;
}
