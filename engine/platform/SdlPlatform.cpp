/*
 * Opens an SDL window with a renderer and serves the frame loop through them. CreateSdlPlatform
 * starts SDL, then makes the window and the renderer, undoing the earlier steps if a later one
 * fails. The SdlPlatform it returns owns both from then on. PumpEvents turns queued SDL events
 * into Runtime calls, and Present shows the picture and paces the frame using _lastTicks.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

class SdlPlatform final : public IPlatform {
public:
    SdlPlatform(SDL_Window* window, SDL_Renderer* renderer) : _window(window), _renderer(renderer) {
        _lastTicks = SDL_GetTicks64();
    }
    // The order matters: the renderer goes before the window it draws to, and SDL itself shuts
    // down last.
    ~SdlPlatform() override {
        if (_renderer) SDL_DestroyRenderer(_renderer);
        if (_window) SDL_DestroyWindow(_window);
        SDL_Quit();
    }

    void PumpEvents(Runtime& runtime) override {
        SDL_Event e;
        // Empties the whole queue each time, so events do not pile up over frames.
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: runtime.RequestQuit(); break;
                // Focus and pause are separate signals: losing focus alone does not pause,
                // minimising does.
                case SDL_WINDOWEVENT:
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_FOCUS_GAINED: runtime.SendApplicationFocus(true); break;
                        case SDL_WINDOWEVENT_FOCUS_LOST: runtime.SendApplicationFocus(false); break;
                        case SDL_WINDOWEVENT_MINIMIZED: runtime.SendApplicationPause(true); break;
                        case SDL_WINDOWEVENT_RESTORED: runtime.SendApplicationPause(false); break;
                        default: break;
                    }
                    break;
                default: break;
            }
        }
    }

    void Present(Runtime& runtime) override {
        SDL_SetRenderDrawColor(_renderer, 38, 52, 70, 255);
        SDL_RenderClear(_renderer);
        SDL_RenderPresent(_renderer);
        // Hold the fixed step's pace when vsync does not.
        Uint64 frameMs = static_cast<Uint64>(runtime.FixedDeltaTime() * 1000.0f);
        Uint64 now = SDL_GetTicks64();
        // Waits only for what is left of the step: a step of 0.025 s is 25 ms, so after 10 ms it
        // sleeps 15. The comparison also keeps the unsigned subtraction from wrapping on a late
        // frame.
        if (now - _lastTicks < frameMs) SDL_Delay(static_cast<Uint32>(frameMs - (now - _lastTicks)));
        // Read again after the delay, so the next frame is timed from here and a late frame is not
        // made up for.
        _lastTicks = SDL_GetTicks64();
    }

    bool SaveScreenshot(const std::string& path) override {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0) return false;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
        if (!surface) return false;
        // The pixels are read straight into the surface, so both must use the same format and the
        // surface's own pitch. A failed read skips the save, and the surface is freed either way.
        bool ok = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels,
                                       surface->pitch) == 0 &&
                  IMG_SavePNG(surface, path.c_str()) == 0;
        SDL_FreeSurface(surface);
        return ok;
    }

private:
    SDL_Window* _window;
    SDL_Renderer* _renderer;
    Uint64 _lastTicks;
};

}  // namespace

std::unique_ptr<IPlatform> CreateSdlPlatform(const WindowOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Could not start the video system: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, SDL_WINDOW_RESIZABLE);
    if (!window) {
        Log::Error(std::string("Could not open the window: ") + SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    Uint32 flags = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    // The fallback renderer does not ask for vsync, which leaves the pacing to the delay in
    // Present.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("Could not create a renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    // Drawing coordinates keep the requested size while the user resizes the window; SDL scales
    // the result.
    SDL_RenderSetLogicalSize(renderer, options.width, options.height);
    return std::make_unique<SdlPlatform>(window, renderer);
}

}  // namespace engine
