#include "framework/SheetSprite.hpp"

#include "assets/SoundFileCheck.hpp"
#include "framework/Truncate.hpp"
#include "series/SfmlSeries.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cstdlib>

namespace
{
// Until it gets a picture, an element measures one pixel square.
const sf::IntRect InitialRect({0, 0}, {1, 1});

// An SFML 3 sprite always holds a picture, so an element that has none yet holds this empty one;
// whether it has been given its own is told by its picture pointer, not by the sprite.
const sf::Texture& NoPicture()
{
    static const sf::Texture none;
    return none;
}
}

SheetSprite::SheetSprite() : sf::Sprite(NoPicture()), ownSound(ownBuffer)
{
    setTextureRect(InitialRect);
}

void SheetSprite::Init(const sf::Texture* image, bool menuItem, sf::Vector2f position, const std::string& soundPath)
{
    if (image != nullptr)
        ChangeImage(*image);
    setPosition(position);
    isMenuItem = menuItem;
    if (!soundPath.empty() && MayOpenSoundFile(soundPath, SoundUse::Held))
        static_cast<void>(ownBuffer.loadFromFile(soundPath));  // a sound that cannot be read stays silent
}

void SheetSprite::SetGrid(std::int8_t gridRows, std::int8_t gridColumns)
{
    rows = gridRows;
    columns = gridColumns;
    row = 0;
    column = 0;
    UpdateSubRect();
}

void SheetSprite::SetRow(std::int8_t newRow)
{
    row = newRow;
    column = 0;
    UpdateSubRect();
}

void SheetSprite::SetColumn(std::int8_t newColumn)
{
    column = newColumn;
    UpdateSubRect();
}

void SheetSprite::NextColumn()
{
    // Without a grid there is no next column to go to.
    if (columns > 0)
        column = static_cast<std::int8_t>((column + 1) % columns);
    UpdateSubRect();
}

void SheetSprite::PreviousColumn()
{
    if (column > 0)
        --column;
    UpdateSubRect();
}

std::int8_t SheetSprite::GetRow() const
{
    return row;
}

std::int8_t SheetSprite::GetColumn() const
{
    return column;
}

std::int8_t SheetSprite::GetSpeed() const
{
    return speed;
}

void SheetSprite::SetSpeed(std::int8_t newSpeed)
{
    speed = newSpeed;
}

float SheetSprite::GetX() const
{
    return getPosition().x;
}

float SheetSprite::GetY() const
{
    return getPosition().y;
}

float SheetSprite::GetWidth() const
{
    return static_cast<float>(RectSize(getTextureRect()).x) * getScale().x;
}

float SheetSprite::GetHeight() const
{
    return static_cast<float>(RectSize(getTextureRect()).y) * getScale().y;
}

void SheetSprite::SetX(float x)
{
    setPosition({x, GetY()});
}

void SheetSprite::SetY(float y)
{
    setPosition({GetX(), y});
}

void SheetSprite::SetXY(float x, float y)
{
    setPosition({x, y});
}

void SheetSprite::SetScaleXY(float scaleX, float scaleY)
{
    const sf::Vector2f scale = getScale();
    setScale({scaleX > 0.f ? scaleX : scale.x, scaleY > 0.f ? scaleY : scale.y});
}

void SheetSprite::PlaceAndScale(float x, float y, float scaleX, float scaleY)
{
    SetXY(x, y);
    SetScaleXY(scaleX, scaleY);
}

void SheetSprite::ChangeImage(const sf::Texture& image)
{
    const bool hadImage = picture != nullptr;
    picture = &image;
    setTexture(image);
    // Only a first picture that has pixels sets the rectangle: an empty picture leaves the
    // one-pixel rectangle, which is what the match then measures.
    const sf::Vector2u size = image.getSize();
    if (!hadImage && size.x > 0 && size.y > 0)
        setTextureRect(sf::IntRect({0, 0}, sf::Vector2i(size)));
}

const sf::Texture* SheetSprite::GetImage() const
{
    return picture;
}

bool SheetSprite::IsMenuItem() const
{
    return isMenuItem;
}

void SheetSprite::MarkMenuItem()
{
    isMenuItem = true;
}

void SheetSprite::UnmarkMenuItem()
{
    isMenuItem = false;
}

void SheetSprite::PlayOwnSound()
{
    PlayFromStart(ownSound, ownBuffer);
}

bool SheetSprite::Overlaps(const SheetSprite& other) const
{
    return !(GetX() > other.GetX() + other.GetWidth() || other.GetX() > GetX() + GetWidth() ||
             GetY() > other.GetY() + other.GetHeight() || other.GetY() > GetY() + GetHeight());
}

bool SheetSprite::IsCentreAbove(const SheetSprite& other) const
{
    return TruncateTo<std::int16_t>(CentreY()) < TruncateTo<std::int16_t>(other.CentreY());
}

float SheetSprite::CentreDistanceX(const SheetSprite& other) const
{
    const std::int64_t difference = TruncateTo<std::int32_t>(CentreX() - other.CentreX());
    return static_cast<float>(std::abs(difference));
}

float SheetSprite::CentreDistanceY(const SheetSprite& other) const
{
    const std::int64_t difference = TruncateTo<std::int32_t>(CentreY() - other.CentreY());
    return static_cast<float>(std::abs(difference));
}

void SheetSprite::DrawTo(sf::RenderWindow& window) const
{
    // A picture that could not be loaded shows nothing, not a blank pixel.
    if (picture != nullptr && picture->getSize().x > 0 && picture->getSize().y > 0)
        window.draw(*this);
}

void SheetSprite::UpdateSubRect()
{
    // Without a picture or a grid of at least one cell there is no cell to show.
    if (picture == nullptr || rows < 1 || columns < 1)
        return;
    const auto cellWidth = static_cast<int>(picture->getSize().x / static_cast<unsigned>(columns));
    const auto cellHeight = static_cast<int>(picture->getSize().y / static_cast<unsigned>(rows));
    setTextureRect(sf::IntRect({column * cellWidth, row * cellHeight}, {cellWidth, cellHeight}));
}

float SheetSprite::CentreX() const
{
    return (2.f * GetX() + GetWidth()) * 0.5f;
}

float SheetSprite::CentreY() const
{
    return (2.f * GetY() + GetHeight()) * 0.5f;
}
