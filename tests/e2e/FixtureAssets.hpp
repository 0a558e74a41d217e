#ifndef TAVORIN_TESTS_E2E_FIXTUREASSETS_HPP
#define TAVORIN_TESTS_E2E_FIXTUREASSETS_HPP

#include <SFML/Graphics/Color.hpp>

#include <array>
#include <filesystem>

/// The pictures and sounds that the end-to-end tests give the game: a complete "./ressources/"
/// tree of our own test files, each made so that a test can tell it on screen or in the sound.
///
/// Every cell of every picture is one flat colour, different from every other cell's, so one
/// pixel at a cell's centre tells which cell of which picture is shown (smoothing blends the
/// borders between cells, never their centres). Every sound is a pure tone of its own frequency.
namespace FixtureAssets
{
/// A picture: one row of equal cells, each a flat colour.
struct Picture
{
    const char* path;                ///< relative to the game's working directory
    int columns;                     ///< cells in the row; 1 for a picture shown whole
    int cellWidth;                   ///< pixels
    int cellHeight;                  ///< pixels
    std::array<sf::Color, 5> cells;  ///< the colour of each cell, column 0 first
};

/// A sound: a sine tone with soft ends. A music opens with an intro tone of its own for its first
/// MusicIntroSeconds, so a test can hear that it started again from its beginning.
struct Sound
{
    const char* path;       ///< relative to the game's working directory
    double frequency;       ///< Hz; for a music, the tone after the intro
    double seconds;         ///< length
    double introFrequency;  ///< Hz, music only; 0 for an effect
};

/// Peak of every tone in the files, on a full scale of 1.
constexpr double ToneAmplitude = 0.4;

/// Length of a music's intro tone.
constexpr double MusicIntroSeconds = 1.0;

inline const Picture Icon{"ressources/images/icone.png", 1, 32, 32, {sf::Color(10, 10, 10)}};
inline const Picture MenuBackground{"ressources/images/backgrounds/start.png", 1, 640, 480, {sf::Color(30, 60, 90)}};
inline const Picture MatchBackground{
    "ressources/images/backgrounds/bg_sy_scores_bonus.bmp", 1, 640, 480, {sf::Color(20, 100, 40)}};

// Menu buttons: column 0 normal, column 1 highlighted.
inline const Picture OnePlayerButton{
    "ressources/images/boutons/Bois1Joueur.png", 2, 160, 30, {sf::Color(200, 40, 40), sf::Color(255, 160, 160)}};
inline const Picture TwoPlayerButton{
    "ressources/images/boutons/Bois2Joueur.png", 2, 160, 30, {sf::Color(40, 200, 40), sf::Color(160, 255, 160)}};
inline const Picture OnlineButton{
    "ressources/images/boutons/BoisOnline.png", 2, 160, 30, {sf::Color(40, 40, 200), sf::Color(160, 160, 255)}};
inline const Picture OptionsButton{
    "ressources/images/boutons/BoisOptions.png", 2, 160, 30, {sf::Color(200, 200, 40), sf::Color(255, 255, 170)}};

// Match elements, shown whole.
inline const Picture Paddle{"ressources/images/Palettes/palette.png", 1, 10, 50, {sf::Color(240, 240, 240)}};
inline const Picture Ball{"ressources/images/balles/balle.png", 1, 10, 10, {sf::Color(250, 120, 0)}};

// Shown by no screen.
inline const Picture SettingsButton{
    "ressources/images/boutons/BoisParamModif.png", 2, 160, 30, {sf::Color(90, 90, 90), sf::Color(130, 130, 130)}};

// Options rows: column 0 normal, column 1 highlighted.
inline const Picture AntialiasingLabel{"ressources/images/boutons/BoisOptAntiCrenelage.png",
                                       2,
                                       140,
                                       30,
                                       {sf::Color(200, 40, 200), sf::Color(255, 150, 255)}};
inline const Picture BackButton{
    "ressources/images/boutons/BoisOptRetour.png", 2, 140, 30, {sf::Color(120, 60, 0), sf::Color(200, 130, 60)}};
inline const Picture ControlsLabel{
    "ressources/images/boutons/BoisOptControles.png", 2, 140, 30, {sf::Color(60, 0, 120), sf::Color(140, 80, 220)}};
inline const Picture MusicLabel{
    "ressources/images/boutons/BoisOptMusique.png", 2, 140, 30, {sf::Color(0, 80, 160), sf::Color(80, 170, 255)}};
inline const Picture SoundLabel{
    "ressources/images/boutons/BoisOptSon.png", 2, 140, 30, {sf::Color(160, 0, 80), sf::Color(240, 90, 150)}};

/// Anti-aliasing value: column 0 level 8, column 1 level 16.
inline const Picture AntialiasingValue{"ressources/images/boutons/BoisOptAntiCrenelageVal.png",
                                       2,
                                       30,
                                       18,
                                       {sf::Color(0, 120, 120), sf::Color(0, 220, 220)}};

/// Volume bar: columns 0 to 4 for rising volume.
inline const Picture VolumeBar{"ressources/images/boutons/BoisOptVolume.png",
                               5,
                               80,
                               20,
                               {sf::Color(60, 20, 20), sf::Color(100, 40, 40), sf::Color(140, 60, 60),
                                sf::Color(180, 80, 80), sf::Color(220, 100, 100)}};

inline const Sound Click{"ressources/effect/menu.wav", 1000.0, 0.15, 0.0};
inline const Sound BeginSound{"ressources/effect/begin.wav", 1500.0, 0.6, 0.0};
inline const Sound MenuMusic{"ressources/music/menu.ogg", 300.0, 60.0, 400.0};
inline const Sound BattleMusic{"ressources/music/battle.ogg", 500.0, 60.0, 700.0};

/// Every picture of the tree, in the order of the game's image table.
inline const Picture* const Pictures[] = {&Icon,
                                          &MenuBackground,
                                          &MatchBackground,
                                          &OnePlayerButton,
                                          &TwoPlayerButton,
                                          &OnlineButton,
                                          &OptionsButton,
                                          &Paddle,
                                          &Ball,
                                          &SettingsButton,
                                          &AntialiasingLabel,
                                          &AntialiasingValue,
                                          &BackButton,
                                          &ControlsLabel,
                                          &MusicLabel,
                                          &SoundLabel,
                                          &VolumeBar};

/// Every sound of the tree: the effects, then the music.
inline const Sound* const Sounds[] = {&Click, &BeginSound, &MenuMusic, &BattleMusic};

/// Size of OversizedPicture: wider than the largest texture of any renderer the game meets (Mesa's
/// software renderer under Xvfb takes 16384 pixels, large graphics cards 32768).
constexpr unsigned OversizedWidth = 32769;
constexpr unsigned OversizedHeight = 64;

/// \brief Copies the whole fixture tree, "ressources/" and everything below it, into directory.
///
/// The files are made once per build of the test program and copied from there, so a test may
/// remove or replace single files of its copy.
void CopyInto(const std::filesystem::path& directory);

/// \brief A PNG picture of OversizedWidth x OversizedHeight pixels, made with the tree.
const std::filesystem::path& OversizedPicture();
}

#endif
