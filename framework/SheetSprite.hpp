#ifndef TAVORIN_FRAMEWORK_SHEETSPRITE_HPP
#define TAVORIN_FRAMEWORK_SHEETSPRITE_HPP

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstdint>
#include <string>

namespace sf
{
class RenderWindow;
class Texture;
}

/// An element placed over a screen's background: one cell of a rows x columns grid over its
/// picture, with a speed for the match and the geometry tests the match needs.
class SheetSprite : public sf::Sprite
{
public:
    /// \brief An element with no picture and a one-pixel rectangle at (0, 0).
    SheetSprite();

    /// \brief Gives the element its picture (null keeps the current one), position, menu flag and own sound.
    void Init(const sf::Texture* image, bool menuItem, sf::Vector2f position, const std::string& soundPath);

    /// \brief Cuts the picture into a grid and shows cell (0, 0).
    void SetGrid(std::int8_t gridRows, std::int8_t gridColumns);

    /// \brief Shows the first column of the given row.
    void SetRow(std::int8_t newRow);

    /// \brief Shows the given column of the current row.
    void SetColumn(std::int8_t newColumn);

    /// \brief Shows the next column, wrapping from the last to the first.
    void NextColumn();

    /// \brief Shows the previous column, stopping at the first.
    void PreviousColumn();

    std::int8_t GetRow() const;

    std::int8_t GetColumn() const;

    /// \brief Vertical step per frame: -2 up, 0 at rest, +2 down.
    std::int8_t GetSpeed() const;

    /// \brief Sets the vertical step per frame.
    void SetSpeed(std::int8_t newSpeed);

    /// \brief Left edge in window pixels.
    float GetX() const;

    /// \brief Top edge in window pixels.
    float GetY() const;

    /// \brief Drawn width: the cell's width times the scale.
    float GetWidth() const;

    /// \brief Drawn height: the cell's height times the scale.
    float GetHeight() const;

    /// \brief Moves to (x, current y).
    void SetX(float x);

    /// \brief Moves to (current x, y).
    void SetY(float y);

    void SetXY(float x, float y);

    /// \brief Scales the element; a factor not greater than 0 leaves that axis as it is.
    void SetScaleXY(float scaleX, float scaleY);

    /// \brief Moves, then scales.
    void PlaceAndScale(float x, float y, float scaleX, float scaleY);

    /// \brief Shows another picture; a first non-empty picture is shown whole.
    void ChangeImage(const sf::Texture& image);

    /// \brief The picture that the element shows; null until it is given one.
    const sf::Texture* GetImage() const;

    // Every element has a menu-item flag and a sound of its own, but no screen reads the flag or plays the
    // sound: each passes an empty sound path to Init, so no element loads one.

    bool IsMenuItem() const;

    void MarkMenuItem();

    void UnmarkMenuItem();

    /// \brief Plays the element's own sound from its beginning.
    void PlayOwnSound();

    /// \brief Whether the two boxes overlap; touching edges count.
    bool Overlaps(const SheetSprite& other) const;

    /// \brief Whether this centre is strictly higher, both cut to whole numbers.
    bool IsCentreAbove(const SheetSprite& other) const;

    /// \brief Horizontal distance between the centres, cut to a whole number, without sign.
    float CentreDistanceX(const SheetSprite& other) const;

    /// \brief Vertical distance between the centres, cut to a whole number, without sign.
    float CentreDistanceY(const SheetSprite& other) const;

    /// \brief Draws the element; an empty picture shows nothing.
    void DrawTo(sf::RenderWindow& window) const;

private:
    /// \brief Shows the selected cell of the grid.
    void UpdateSubRect();

    float CentreX() const;
    float CentreY() const;

    const sf::Texture* picture = nullptr;
    sf::SoundBuffer ownBuffer;
    sf::Sound ownSound;
    std::int8_t speed = 0;
    bool isMenuItem = false;
    std::int8_t rows = 0;
    std::int8_t row = 0;
    std::int8_t columns = 0;
    std::int8_t column = 0;
};

#endif
