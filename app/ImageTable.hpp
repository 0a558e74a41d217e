#ifndef TAVORIN_APP_IMAGETABLE_HPP
#define TAVORIN_APP_IMAGETABLE_HPP

#include <SFML/Graphics/Texture.hpp>

#include <array>
#include <cstddef>

/// Every picture of the game, in the slots that ImageSlot names (assets/AssetPaths.hpp); the
/// screens borrow them and never copy them. Slots past the game's pictures stay empty.
using ImageTable = std::array<sf::Texture, 41>;

/// \brief Loads the game's pictures into their slots, smoothed; a file that cannot be read leaves its slot empty.
void LoadImageTable(ImageTable& table);

#endif
