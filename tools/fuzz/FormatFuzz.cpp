// The composite formatter with outside format texts: formats or refuses, never more.
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "engine/text/Format.h"
#include "engine/text/FormatArg.h"
#include "engine/text/FormatError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first input and kept for the later ones.
    static FuzzWorld world;
    const std::string format(reinterpret_cast<const char*>(data), size);
    // Mixes argument kinds, including a negative integer too large for 32 bits.
    const engine::FormatArg args[] = {engine::FormatArg(int64_t{-9876543210}), engine::FormatArg(3.25),
                                      engine::FormatArg("word"), engine::FormatArg(1.5f),
                                      engine::FormatArg(true)};
    // Only FormatError counts as a refusal; another exception would escape and end the run.
    try {
        (void)engine::FormatArgs(format, args);
    } catch (const engine::FormatError&) {
    }
    return 0;
}
