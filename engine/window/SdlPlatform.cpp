/*
 * Runs the window, input and presentation on SDL. CreateSdlPlatform starts SDL, opens the window
 * and renderer, and hands both to an SdlPlatform that owns them until it is destroyed. PumpEvents
 * turns queued SDL events into Input calls and runtime notifications, with positions flipped to y
 * up. Present builds the draw list, draws and shows it, and may then wait to hold the frame rate.
 * It also remembers the runtime, which SaveScreenshot uses to draw the frame again.
 */
#include "engine/window/SdlPlatform.h"

#include <SDL.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlImageLibrary.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/Runtime.h"
#include "engine/window/SceneRenderer.h"

namespace engine {
namespace {

class SdlPlatform final : public IPlatform {
public:
    SdlPlatform(SDL_Window* window, SDL_Renderer* renderer, const WindowOptions& options)
        : _window(window),
          _renderer(renderer),
          _options(options),
          _backend(std::make_unique<SdlRenderBackend>(renderer)) {
        // Starts the pacing clock, so the first Present measures its wait from here.
        _lastTicks = SDL_GetTicks64();
        Screen::SetSize(options.width, options.height);
    }
    ~SdlPlatform() override {
        // Teardown runs in reverse order of creation: the backend was built on the renderer and
        // the renderer on the window, and SDL_Quit must come after them all.
        _backend.reset();
        if (_renderer) SDL_DestroyRenderer(_renderer);
        if (_window) SDL_DestroyWindow(_window);
        SDL_Quit();
    }

    // Window pixels (y down) to screen points (y up) of the logical size.
    Vector2 ToScreen(float x, float y) const { return {x, static_cast<float>(_options.height) - y}; }

    void PumpEvents(Runtime& runtime) override {
        // Opens the new input frame before any event is read, so that what the loop below reports
        // belongs to this frame.
        Input::BeginFrame();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    // Only a request: the loop goes on and handles the events still in the queue.
                    runtime.RequestQuit();
                    break;
                case SDL_WINDOWEVENT:
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_FOCUS_GAINED:
                            runtime.SendApplicationFocus(true);
                            break;
                        case SDL_WINDOWEVENT_FOCUS_LOST:
                            runtime.SendApplicationFocus(false);
                            break;
                        case SDL_WINDOWEVENT_MINIMIZED:
                            runtime.SendApplicationPause(true);
                            break;
                        case SDL_WINDOWEVENT_RESTORED:
                            runtime.SendApplicationPause(false);
                            break;
                        default:
                            break;
                    }
                    break;
                // Touches arrive as finger events; SDL's mouse copies of them are dropped.
                case SDL_MOUSEMOTION:
                    if (e.motion.which != SDL_TOUCH_MOUSEID)
                        Input::MouseMove(
                            ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which != SDL_TOUCH_MOUSEID) {
                        // Left is 0 and right is 1; the middle button and any extra ones all count
                        // as 2.
                        int b = e.button.button == SDL_BUTTON_LEFT    ? 0
                                : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                      : 2;
                        Input::MouseButton(
                            b, e.type == SDL_MOUSEBUTTONDOWN,
                            ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                    }
                    break;
                case SDL_MOUSEWHEEL:
                    if (e.wheel.which != SDL_TOUCH_MOUSEID)
                        Input::MouseScroll({e.wheel.preciseX, e.wheel.preciseY});
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    // SDL gives finger positions as fractions of the window, so they are scaled to
                    // the logical size before the flip. At 1280 by 720, a touch at (0.25, 0.25)
                    // becomes (320, 180) and then (320, 540).
                    Vector2 p = ToScreen(e.tfinger.x * static_cast<float>(_options.width),
                                         e.tfinger.y * static_cast<float>(_options.height));
                    int id = static_cast<int>(e.tfinger.fingerId);
                    if (e.type == SDL_FINGERDOWN)
                        Input::TouchDown(id, p);
                    else if (e.type == SDL_FINGERMOTION)
                        Input::TouchMove(id, p);
                    else
                        Input::TouchUp(id, p);
                    break;
                }
                default:
                    break;
            }
        }
    }

    void Present(Runtime& runtime) override {
        _runtime = &runtime;
        SceneRenderer::Build(runtime, _list);
        _backend->Draw(_list);
        SDL_RenderPresent(_renderer);
        if (!_options.paceFrames) return;
        // Hold the fixed step's pace when vsync does not.
        Uint64 frameMs = static_cast<Uint64>(runtime.FixedDeltaTime() * 1000.0f);
        Uint64 now = SDL_GetTicks64();
        // The fraction of a millisecond is dropped: a step of 1/60 s gives 16, so after 10 ms the
        // wait is 6. The comparison also keeps the unsigned subtraction from wrapping when the
        // frame ran long.
        if (now - _lastTicks < frameMs) SDL_Delay(static_cast<Uint32>(frameMs - (now - _lastTicks)));
        // Read again after the wait, so the time slept is not counted against the next frame.
        _lastTicks = SDL_GetTicks64();
    }

    bool SaveScreenshot(const std::string& path) override {
        // Draw the last frame again: after a present the back buffer's content is undefined.
        if (_runtime) {
            SceneRenderer::Build(*_runtime, _list);
            _backend->Draw(_list);
        }
        int w = 0, h = 0;
        // The real output size in pixels, which differs from the logical size once the window is
        // resized.
        if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0) return false;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
        if (!surface) return false;
        const SdlImageLibrary* img = SdlImageLibrary::Get();
        // The steps run left to right and stop at the first failure; the surface is freed below
        // either way.
        bool ok = img &&
                  SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels,
                                       surface->pitch) == 0 &&
                  img->SavePNG(surface, path.c_str()) == 0;
        SDL_FreeSurface(surface);
        return ok;
    }

private:
    SDL_Window* _window;
    SDL_Renderer* _renderer;
    WindowOptions _options;
    std::unique_ptr<SdlRenderBackend> _backend;
    DrawList _list;
    // Borrowed, and null until the first Present. SaveScreenshot dereferences it, so the runtime
    // last presented must still be alive then.
    Runtime* _runtime = nullptr;
    Uint64 _lastTicks;
};

}  // namespace

// Returns null after logging the reason if any step fails, having undone the earlier steps. The
// error text is read before the cleanup, whose own SDL calls could replace it.
std::unique_ptr<IPlatform> CreateSdlPlatform(const WindowOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Could not start the video system: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE);
    if (!window) {
        Log::Error(std::string("Could not open the window: ") + SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    Uint32 flags = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    // The fallback does not ask for vsync, so only the wait in Present, if paceFrames is set,
    // holds the pace.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("Could not create a renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    // SDL scales drawing to this size and reports mouse positions in it, which is why ToScreen can
    // flip by the configured height even after a resize.
    SDL_RenderSetLogicalSize(renderer, options.width, options.height);
    return std::make_unique<SdlPlatform>(window, renderer, options);
}

}  // namespace engine
