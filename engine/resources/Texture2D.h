#pragma once
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

// A picture held in memory, row by row from the bottom-left pixel. Changes to the pixels are
// staged until Apply(), the way a GPU texture is uploaded once after editing.
class Texture2D {
public:
    Texture2D(int width, int height) : _width(width), _height(height) {
        if (width < 0 || height < 0) throw std::invalid_argument("Texture size must not be negative");
        _pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        _applied = _pixels;
    }

    int Width() const { return _width; }
    int Height() const { return _height; }

    Color32 GetPixel(int x, int y) const { return _applied.at(Index(x, y)); }
    void SetPixel(int x, int y, Color32 c) { _pixels.at(Index(x, y)) = c; }
    // The block of the given rectangle, row by row; the rectangle must lie inside the texture.
    std::vector<Color32> GetPixels(int x, int y, int width, int height) const;
    void SetPixels(const std::vector<Color32>& pixels);
    void Apply() { _applied = _pixels; }

private:
    size_t Index(int x, int y) const {
        if (x < 0 || y < 0 || x >= _width || y >= _height)
            throw std::out_of_range("Pixel outside the texture");
        return static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x);
    }

    int _width, _height;
    std::vector<Color32> _pixels;
    std::vector<Color32> _applied;
};

}  // namespace engine
