#pragma once
#include <SDL.h>

#include <cstring>

namespace engine::test {

struct Rgb {
    int r, g, b;
};

// The colour at x and y (counted from the bottom) of a saved screenshot.
inline Rgb PixelAt(SDL_Surface* s, int x, int yUp) {
    const int y = s->h - 1 - yUp;
    Uint8* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    Uint32 px = 0;
    std::memcpy(&px, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(px, s->format, &r, &g, &b);
    return {r, g, b};
}

// Pixels in a screen rectangle (y up) for which the test holds.
template <class F>
int Count(SDL_Surface* s, int x0, int y0, int x1, int y1, F test) {
    int n = 0;
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y) n += test(PixelAt(s, x, y)) ? 1 : 0;
    return n;
}

}  // namespace engine::test
