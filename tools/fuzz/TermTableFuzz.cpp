// A term table file: loaded the way the game loads its folder, then translated with arguments.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzWorld.h"
#include "engine/i18n/Localization.h"
#include "engine/text/FormatArg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzWorld world;
    // The process id keeps parallel fuzz processes from overwriting each other's table.
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("castle-fuzz-i18n-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "en");
    {
        // The stream closes with this block, so the bytes are written out before the load; trunc
        // removes what a longer earlier input left.
        std::ofstream out(dir / "en" / "terms.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // A new table for each input, so no terms carry over.
    engine::Localization table;
    table.LoadFromDirectory(dir.string());
    if (const auto* terms = table.Terms("en")) {
        const engine::FormatArg args[] = {engine::FormatArg(int64_t{12345}), engine::FormatArg("text"),
                                          engine::FormatArg(2.5)};
        int n = 0;
        for (const auto& [key, value] : *terms) {
            std::string out;
            table.Translate(key, args, out);
            // Stops after the 65th term, which bounds the time one large table can take.
            if (++n > 64) break;
        }
    }
    return 0;
}
