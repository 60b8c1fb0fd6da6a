#pragma once

struct SDL_RWops;
struct SDL_Surface;

namespace engine {

// SDL_image, loaded the first time a picture is read or written. Only a window or a screenshot
// needs it, and it brings a dozen image codec libraries that a headless run would load for
// nothing.
struct SdlImageLibrary {
    SDL_Surface* (*Load_RW)(SDL_RWops* src, int freesrc) = nullptr;
    SDL_Surface* (*LoadSizedSVG_RW)(SDL_RWops* src, int width, int height) = nullptr;
    int (*SavePNG)(SDL_Surface* surface, const char* file) = nullptr;

    // Null, with one warning, when the library or one of its functions is missing.
    static const SdlImageLibrary* Get();
};

}  // namespace engine
