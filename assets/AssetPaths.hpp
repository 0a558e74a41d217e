#ifndef TAVORIN_ASSETS_ASSETPATHS_HPP
#define TAVORIN_ASSETS_ASSETPATHS_HPP

#include <cstddef>
#include <iterator>
#include <string>

// Where every picture and sound of the game lies. The game reads them from the asset folder below
// its working directory; the asset maker (tools/) writes the same files below the folder it is given.

/// The folder below the working directory that the game reads every picture and sound from.
inline constexpr char AssetFolder[] = "./ressources/";

/// The slots of the image table that hold the game's pictures, in the order they are loaded. The
/// screens pick their pictures by these; the slots after the last stay empty.
enum ImageSlot : std::size_t
{
    IconSlot,            ///< loaded, but nothing shows it
    MenuBackgroundSlot,  ///< behind the main menu and the options screen
    MatchBackgroundSlot,
    OnePlayerButtonSlot,
    TwoPlayerButtonSlot,
    OnlineButtonSlot,
    OptionsButtonSlot,
    PaddleSlot,  ///< both paddles
    BallSlot,
    SettingArrowsSlot,  ///< loaded, but nothing shows it
    AntialiasingLabelSlot,
    AntialiasingValueSlot,
    BackButtonSlot,
    ControlsLabelSlot,
    MusicLabelSlot,
    SoundLabelSlot,
    VolumeBarSlot  ///< both volume bars
};

/// Each slot's picture file below the asset folder, by slot.
inline constexpr const char* SlotFiles[] = {
    "images/icone.png",
    "images/backgrounds/start.png",
    "images/backgrounds/bg_sy_scores_bonus.bmp",
    "images/boutons/Bois1Joueur.png",
    "images/boutons/Bois2Joueur.png",
    "images/boutons/BoisOnline.png",
    "images/boutons/BoisOptions.png",
    "images/Palettes/palette.png",
    "images/balles/balle.png",
    "images/boutons/BoisParamModif.png",
    "images/boutons/BoisOptAntiCrenelage.png",
    "images/boutons/BoisOptAntiCrenelageVal.png",
    "images/boutons/BoisOptRetour.png",
    "images/boutons/BoisOptControles.png",
    "images/boutons/BoisOptMusique.png",
    "images/boutons/BoisOptSon.png",
    "images/boutons/BoisOptVolume.png",
};
static_assert(std::size(SlotFiles) == VolumeBarSlot + 1, "one file for each picture slot");

/// The menu screens' click, below the asset folder.
inline constexpr char ClickSoundFile[] = "effect/menu.wav";

/// The sound that starts a match, below the asset folder.
inline constexpr char BeginSoundFile[] = "effect/begin.wav";

/// The main menu's music, below the asset folder.
inline constexpr char MenuMusicFile[] = "music/menu.ogg";

/// The match's music, below the asset folder.
inline constexpr char BattleMusicFile[] = "music/battle.ogg";

/// \brief The path that the game opens a file of the asset folder by.
inline std::string AssetPath(const char* file)
{
    return AssetFolder + std::string(file);
}

#endif
