#pragma once
#include <string>

namespace engine {

// Assets that are one file of assets/. `name` is the file name without its extension and
// `path` the file's path relative to assets/.

// A text file read whole (configuration, term tables).
struct TextAsset {
    std::string name;
    std::string path;
    std::string text;
};

// A located sound file; the audio backend decodes or synthesises it.
struct SoundClipAsset {
    std::string name;
    std::string path;
};

// Skeleton animation data (its clip table as JSON text); the skeleton runtime parses it.
struct SkeletonDataAsset {
    std::string name;
    std::string path;
    std::string text;
};

}  // namespace engine
