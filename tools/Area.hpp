#ifndef TAVORIN_TOOLS_AREA_HPP
#define TAVORIN_TOOLS_AREA_HPP

/// A rectangle of a picture being painted, in pixels: its top-left corner, then its size. The maker
/// keeps its own, as SFML 2 and SFML 3 name a rectangle's parts differently.
struct Area
{
    float left = 0.f;
    float top = 0.f;
    float width = 0.f;
    float height = 0.f;
};

#endif
