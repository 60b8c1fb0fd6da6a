/*
 * Loads SDL_image at run time and hands out its functions through one table, or null when it
 * cannot be used.
 */
#include "engine/render/SdlImageLibrary.h"

#include <dlfcn.h>

#include <string>
#include <type_traits>

#include "engine/core/Log.h"

namespace engine {

const SdlImageLibrary* SdlImageLibrary::Get() {
    // The static initialiser runs once, so a failure is remembered as well and later calls return
    // null without another warning.
    static const SdlImageLibrary* loaded = []() -> const SdlImageLibrary* {
        void* lib = dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* why = dlerror();
            Log::Warning(std::string("[Sprite] SDL_image could not be loaded: ") + (why ? why : "?"));
            return nullptr;
        }
        static SdlImageLibrary api;
        bool ok = true;
        auto bind = [&](auto& fn, const char* name) {
            // The pointer type comes from the field and dlsym cannot check it, so the header's
            // declarations must match the library's signatures.
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            ok = ok && fn;
        };
        bind(api.Load_RW, "IMG_Load_RW");
        bind(api.LoadSizedSVG_RW, "IMG_LoadSizedSVG_RW");
        bind(api.SavePNG, "IMG_SavePNG");
        if (!ok) {
            Log::Warning("[Sprite] SDL_image lacks a function the game uses");
            return nullptr;
        }
        return &api;
    }();
    return loaded;
}

}  // namespace engine
