#pragma once
#include <mutex>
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

// Skeleton animation data (its clip table as JSON text); the skeleton runtime parses it. The
// file is found when the asset is made and read when a skeleton first needs it, so start-up
// does not read every skeleton of the game.
class SkeletonDataAsset {
public:
    SkeletonDataAsset(std::string name, std::string path, std::string fullPath);

    std::string name;
    std::string path;
    // Empty when the file can no longer be read.
    const std::string& Text() const;

private:
    std::string _fullPath;
    mutable std::once_flag _read;
    mutable std::string _text;
};

}  // namespace engine
