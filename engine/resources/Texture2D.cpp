/*
 * Copies a block out of the applied pixels and a whole picture into the staged ones, so GetPixels
 * sees new pixels only after Apply().
 */
#include "engine/resources/Texture2D.h"

namespace engine {

std::vector<Color32> Texture2D::GetPixels(int x, int y, int width, int height) const {
    if (width < 0 || height < 0 || x < 0 || y < 0 || x + width > _width || y + height > _height)
        throw std::out_of_range("Block outside the texture");
    std::vector<Color32> out;
    out.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int row = y; row < y + height; ++row)
        for (int col = x; col < x + width; ++col) out.push_back(_applied[Index(col, row)]);
    return out;
}

void Texture2D::SetPixels(const std::vector<Color32>& pixels) {
    if (pixels.size() != _pixels.size())
        throw std::invalid_argument("Pixel count does not match the texture");
    // The equal count keeps every index computed from width and height valid.
    _pixels = pixels;
}

}  // namespace engine
