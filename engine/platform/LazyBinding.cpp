/*
 * Binds one stub's function with dlopen and dlsym, keeping one handle per library name, and aborts
 * the process when either step fails.
 */
#include "engine/platform/LazyBinding.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

extern "C" void* engine_lazy_resolve(void** entry) {
    static std::mutex mutex;
    static std::map<std::string, void*> opened;
    const char* name = static_cast<const char*>(entry[1]);
    const char* library = static_cast<const char*>(entry[2]);
    std::lock_guard lock(mutex);
    void*& handle = opened[library];
    if (!handle) handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    void* function = handle ? dlsym(handle, name) : nullptr;
    if (!function) {
        // Nothing sensible to return to: the caller needs this function to go on.
        std::fprintf(stderr, "E [Platform] Could not bind %s from %s: %s\n", name, library, dlerror());
        std::abort();
    }
    // A thread that waited on the mutex looks the function up again and stores it again, which is
    // harmless. The atomic store lets the entry be read without the mutex.
    __atomic_store_n(&entry[0], function, __ATOMIC_RELEASE);
    return function;
}
