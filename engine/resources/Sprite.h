#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture2D;

// One picture of a sprite sheet. Sheets are authored as
// assets/sprites/<Sheet>.json: {"name": "<Sheet>", "sprites": [{"name", "file", "width", "height", "pivot":
// [x, y]}]} with each sprite drawn as an SVG file at assets/sprites/<file>. Headless reads names and sizes;
// the window renderer rasterises the SVGs.
struct Sprite {
    std::string name;
    std::string sheet;
    std::string file;  // relative to assets/sprites/
    int width = 0;
    int height = 0;
    Vector2 pivot{0.5f, 0.5f};
    // A sprite cut from a picture in memory (made at run time) rather than from a sheet.
    std::shared_ptr<const Texture2D> texture;
    float rectX = 0, rectY = 0, rectWidth = 0, rectHeight = 0;
};

struct SpriteSheet {
    std::string name;
    std::vector<Sprite> sprites;
    const Sprite* Find(const std::string& spriteName) const {
        for (auto& s : sprites)
            if (s.name == spriteName) return &s;
        return nullptr;
    }
};

}  // namespace engine
